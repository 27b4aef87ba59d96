#include "view/world/TileActions.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "protocol/MarchMessages.h"
#include "view/base/Client.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeUpgrade.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <map>

namespace vz {
namespace {

/// Where the sheets of a castle building stand on the world scene: above the heads-up display.
constexpr int Z_SHEET = 3;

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

/// One line an icon: the icons that are not here draw grey and answer no tap.
const std::map<std::string_view, Maker> ACTIONS{
    {"icon_move", flow<&SceneWorld::teleport>}, {"icon_place", flow<&SceneWorld::layout>},
    {"icon_breed", flow<&SceneWorld::putFish>}, {"icon_upgrade", sheet<NodeUpgrade>},
    {"icon_xunlian", sheet<NodeTrain>},         {"icon_return", comeHome},
};

} // namespace

TileAction tileAction(std::string_view icon, TipLayer& menu) {
    const auto found = ACTIONS.find(icon);
    return found == ACTIONS.end() ? TileAction{} : found->second(menu);
}

} // namespace vz
