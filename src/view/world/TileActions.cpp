#include "view/world/TileActions.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "protocol/CageMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/ProfileMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/building/NodeDetail.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeTransform.h"
#include "view/building/NodeUpgrade.h"
#include "view/building/SceneHeal.h"
#include "view/cage/PopupCageDetail.h"
#include "view/head/SceneHead.h"
#include "view/island/SceneCityBuff.h"
#include "view/main/PopupSpeedUpByGold.h"
#include "view/main/PopupSpeedUpByGoods.h"
#include "view/march/PopupResourceInfo.h"
#include "view/march/PopupScout.h"
#include "view/march/SceneMarch.h"
#include "view/port/PortVoyage.h"
#include "view/port/ScenePort.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <map>

namespace vz {
namespace {

/// Where the sheets of a castle building stand on the world scene: above the heads-up display.
constexpr int Z_SHEET = 3;
/// What the alerts say of a castle at peace: it cannot be attacked, and it cannot be scouted.
constexpr int CASTLE_AT_PEACE = 13293;
constexpr int CASTLE_NOT_SCOUTED = 13292;

using Maker = TileAction (*)(TipLayer&);

/// A sheet of the tapped building slot, which its own `create` may refuse for that building.
template <class Sheet>
TileAction sheet(TipLayer& menu) {
    if (!menu.slot()) return {};
    return [&menu, pos = *menu.slot()] {
        Client& client = menu.client();
        menu.world().removeTip();
        std::unique_ptr<Sheet> made = Sheet::create(client, pos);
        Scene* scene = client.director().runningScene();
        if (made && scene) scene->addChild(std::move(made), Z_SHEET);
    };
}

/// A flow of the world scene that starts on the tapped tile.
template <void (SceneWorld::*Flow)(int x, int y)>
TileAction flow(TipLayer& menu) {
    SceneWorld* scene = menu.world().getScene();
    if (!scene) return {};
    return [&menu, scene, tile = menu.getTile()] {
        menu.world().removeTip();
        (scene->*Flow)(tile.x, tile.y);
    };
}

/// The building list of the tapped free castle slot.
TileAction build(TipLayer& menu) {
    SceneWorld* scene = menu.world().getScene();
    if (!scene || !menu.slot()) return {};
    return [&menu, scene, tile = menu.getTile(), pos = *menu.slot()] {
        menu.world().removeTip();
        scene->addBuilding(tile.x, tile.y, pos);
    };
}

/// The fleet at a camp, a cage or a resource point comes home; the map shows it gone before the server answers.
TileAction comeHome(TipLayer& menu) {
    if (!menu.getData()) return {};
    return [&menu, object = *menu.getData()] {
        Client& client = menu.client();
        World& world = menu.world();
        WorldProxy& objects = client.stores().world();
        if (object.oid == world::OBJECT_CAMP) {
            client.request().send(CampBack{object.x, object.y});
            objects.removeObject(object.x, object.y);
        } else {
            client.request().send(GatherBack{object.mid});
            if (WorldObject* cached = objects.getObject(object.x, object.y)) cached->uid = 0;
        }
        world.removeTip();
        world.updateObject();
    };
}

/// A castle under peace protection is not to be attacked or scouted: the alert says so instead.
bool atPeace(Client& client, const WorldObject& object, int text) {
    if (object.oid != world::OBJECT_CASTLE || !world::castleProtected(static_cast<int>(object.value))) return false;
    Layer::addSelf(client.director(), AlertNormal::create(client.screens(), "", client.texts().get(text), [] {}));
    return true;
}

/// The march screen for the tapped tile: a camp on open sea, or gathering at a free isle.
TileAction occupy(TipLayer& menu) {
    return [&menu] {
        Client& client = menu.client();
        const world::Tile target = menu.getTile();
        const int type = menu.getData() ? world::MARCH_TYPE_GATHER : world::MARCH_TYPE_CAMP;
        menu.world().removeTip();
        client.director().push(SceneMarch::create(client, type, target.x, target.y));
    };
}

/// The march screen against what another lord holds: a castle (at its anchor), a camp or a resource isle (at the
/// tapped tile).
TileAction attack(TipLayer& menu) {
    const std::optional<WorldObject>& held = menu.getData();
    if (!held) return {};
    int type = 0;
    if (held->oid == world::OBJECT_CASTLE) type = world::MARCH_TYPE_ATTACK_CASTLE;
    if (held->oid == world::OBJECT_CAMP) type = world::MARCH_TYPE_ATTACK_CAMP;
    if (world::isResource(held->oid)) type = world::MARCH_TYPE_ATTACK_RESOURCE;
    if (type == 0) return {};
    return [&menu, object = *held, type] {
        Client& client = menu.client();
        const world::Tile target =
            object.oid == world::OBJECT_CASTLE ? world::Tile{object.x, object.y} : menu.getTile();
        menu.world().removeTip();
        if (atPeace(client, object, CASTLE_AT_PEACE)) return;
        client.director().push(SceneMarch::create(client, type, target.x, target.y));
    };
}

TileAction scout(TipLayer& menu) {
    if (!menu.getData()) return {};
    return [&menu, object = *menu.getData()] {
        Client& client = menu.client();
        menu.world().removeTip();
        if (atPeace(client, object, CASTLE_NOT_SCOUTED)) return;
        Layer::addSelf(client.director(), PopupScout::create(client, object));
    };
}

/// The sheet of a resource isle: the player's own gathering with the speed that the menu heard, else the plain one.
TileAction explain(TipLayer& menu) {
    if (!menu.getData()) return {};
    return [&menu, object = *menu.getData()] {
        Client& client = menu.client();
        const bool own = object.uid != 0 && object.uid == client.stores().user().getUid();
        const std::int64_t now = client.stores().system().getServerTime();
        std::unique_ptr<PopupResourceInfo> sheet =
            own ? PopupResourceInfo::create(client, object, menu.gatherBeginTime().value_or(now),
                                            menu.gatherSpeed().value_or(0))
                : PopupResourceInfo::create(client, object);
        menu.world().removeTip();
        Scene* scene = client.director().runningScene();
        if (sheet && scene) scene->addChild(std::move(sheet), Z_SHEET);
    };
}

/// The profile of the lord who holds the tile: the player's own at once, another's once the server has sent it,
/// which the world scene opens.
TileAction lordInfo(TipLayer& menu) {
    if (!menu.getData() || menu.getData()->uid == 0) return {};
    return [&menu, uid = menu.getData()->uid] {
        Client& client = menu.client();
        menu.world().removeTip();
        if (client.stores().user().getUid() == uid) {
            client.director().push(std::make_unique<SceneHead>(client));
        } else {
            client.request().send(GetUserInfo{uid});
        }
    };
}

/// What the tile holds, by its kind: the sheet of an own cage, the troops of an own camp, the screen of a port; the
/// profile of the lord who holds another's castle, cage or camp, which the world scene opens on the answer.
TileAction seaInfo(TipLayer& menu) {
    const std::optional<WorldObject>& object = menu.getData();
    if (!object) return {};
    Client& client = menu.client();
    const bool own = object->uid != 0 && client.stores().user().getUid() == object->uid;
    if (object->oid == world::OBJECT_CAGE && own) {
        return [&menu, &client, cage = *object] {
            menu.world().removeTip();
            Layer::addSelf(client.director(), std::make_unique<PopupCageDetail>(client, cage));
        };
    }
    if (object->oid == world::OBJECT_CAMP && own) {
        return [&menu, &client, id = object->mid] {
            menu.world().removeTip();
            client.request().send(GetMarchArmy{id});
        };
    }
    const bool held =
        object->oid == world::OBJECT_CASTLE || object->oid == world::OBJECT_CAGE || object->oid == world::OBJECT_CAMP;
    if (held && object->uid != 0) {
        return [&menu, &client, uid = object->uid] {
            menu.world().removeTip();
            client.request().send(GetUserInfo{uid});
        };
    }
    if (object->oid == world::OBJECT_PORT) {
        return [&menu, &client, port = *object] {
            menu.world().removeTip();
            if (auto screen = ScenePort::create(client, port.x, port.y)) client.director().push(std::move(screen));
        };
    }
    return {};
}

/// The own cage comes back to stock, with its fish to the bag, once the player has said so; the world scene takes it
/// off the map on the answer.
TileAction recallCage(TipLayer& menu) {
    const std::optional<WorldObject>& cage = menu.getData();
    if (!cage || cage->oid != world::OBJECT_CAGE) return {};
    return [&menu, &client = menu.client(), x = cage->x, y = cage->y] {
        menu.world().removeTip();
        const TextTable& texts = client.texts();
        Layer::addSelf(client.director(), AlertNormal::create(client.screens(), texts[Text::recallCage],
                                                              texts[Text::recallCageQuestion], [&client, x, y] {
                                                                  client.request().send(RecycleCage{x, y});
                                                              }));
    };
}

/// The merchant ship sails to the port, once the player has seen what it costs.
TileAction sailToPort(TipLayer& menu) {
    const std::optional<WorldObject>& port = menu.getData();
    if (!port || port->oid != world::OBJECT_PORT) return {};
    return [&menu, &client = menu.client(), x = port->x, y = port->y] {
        menu.world().removeTip();
        askVoyage(client, x, y);
    };
}

/// The island buffs of the player's own castle.
TileAction islandBuffs(TipLayer& menu) {
    return [&menu] {
        menu.world().removeTip();
        menu.client().director().push(std::make_unique<SceneCityBuff>(menu.client()));
    };
}

/// One line an icon: the icons that are not here draw grey and answer no tap.
const std::map<std::string_view, Maker> ACTIONS{
    {"icon_move", flow<&SceneWorld::teleport>},
    {"icon_place", flow<&SceneWorld::layout>},
    {"icon_breed", flow<&SceneWorld::putFish>},
    {"icon_build", build},
    {"icon_upgrade", sheet<NodeUpgrade>},
    {"icon_xunlian", sheet<NodeTrain>},
    {"icon_zhiliao", sheet<SceneHeal>},
    {"icon_reform", sheet<NodeTransform>},
    {"icon_return", comeHome},
    {"icon_occupy", occupy},
    {"icon_attack", attack},
    {"icon_spy", scout},
    {"icon_explain", explain},
    {"icon_lordinfo", lordInfo},
    {"icon_buildInfo", sheet<NodeDetail>},
    {"icon_goldsu", sheet<PopupSpeedUpByGold>},
    {"icon_itemsu", sheet<PopupSpeedUpByGoods>},
    {"icon_info", seaInfo},
    {"icon_goto", sailToPort},
    {"icon_mybuff", islandBuffs},
    {"icon_recall", recallCage},
};
} // namespace

TileAction tileAction(std::string_view icon, TipLayer& menu) {
    const auto found = ACTIONS.find(icon);
    return found == ACTIONS.end() ? TileAction{} : found->second(menu);
}

} // namespace vz
