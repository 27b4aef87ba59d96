/*
 * Turns server answers into changes of the stores, the map node, the camera and the castle arrow.
 * The constructor subscribes the handlers through `owner`; those whose answers carry new balances
 * or objects write the stores first, and the map, the camera or the floating text follows. Both
 * ways of moving the castle end in `relocated`, and both departures that cost energy end in
 * `showEnergySpent`. The handlers hold `this`, so the object has to live as long as `owner` can
 * still receive answers.
 */
#include "view/world/MapAnswers.h"

#include "app/Received.h"
#include "engine/scene/Director.h"
#include "model/HealProxy.h"
#include "protocol/CastleMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/MerchantMessages.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/effect/Fly.h"
#include "view/march/PopupTroopInfo.h"
#include "view/world/Camera.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

namespace vz {
namespace {

/// After a voyage sets out, the ship's menu opens this much later.
constexpr double MENU_DELAY = 0.3;
constexpr Color3 LOSS{255, 0, 0};
/// Energy that a voyage and a monster hunt cost.
constexpr int VOYAGE_ENERGY = 10;
// Both costs feed the floating text alone. The stored balance is the one the answer carries, so
// these numbers have to agree with what the server charges.
constexpr int HUNT_ENERGY = 5;

} // namespace

MapAnswers::MapAnswers(Client& client, Node& owner, World& world, Camera& camera, Indicator& indicator)
    : client_(client), world_(world), camera_(camera), indicator_(indicator) {
    listenToCastle(owner);
    listenToFleets(owner);
}

// The home tile is read from the world store at this moment, so the jump follows a castle that has
// been relocated.
void MapAnswers::attackedMonster(const AttackMonster::Answer& answer) {
    client_.stores().user().updateEnergy(answer.energy, answer.energy_time);
    const world::Tile home = client_.stores().world().getCoordinate();
    camera_.jumpTo(home.x, home.y);
    showEnergySpent(HUNT_ENERGY);
}

void MapAnswers::listenToCastle(Node& owner) {
    EventBus& bus = client_.events();
    owner.keep(listenTo<GetWounded>(
        bus,
        [this](const GetWounded::Answer& answer) {
            HealProxy& heal = client_.stores().heal();
            heal.isRequest = true;
            // Stored before the event goes out, so that a listener that reads the store finds the
            // new list.
            heal.setWounded(answer.wounded);
            // The hospitals on the castle bring their healing signs in line.
            client_.events().dispatch(WoundedAdded{});
        },
        &owner));
    owner.keep(listenTo<BuildBuilding>(
        bus,
        [this](const BuildBuilding::Answer& answer) {
            client_.stores().user().apply(answer.totals);
            client_.stores().building().addBuilding(answer.building);
            world_.updateObject();
        },
        &owner));
    owner.keep(listenTo<TeleportByProps>(
        bus,
        [this](const TeleportByProps::Answer& answer) {
            client_.stores().goods().updateGoodsNum(answer.gid, answer.num);
            relocated(answer.castle);
        },
        &owner));
    owner.keep(listenTo<TeleportByGold>(
        bus,
        [this](const TeleportByGold::Answer& answer) {
            client_.stores().user().updateGold(answer.gold);
            relocated(answer.castle);
        },
        &owner));
}

void MapAnswers::listenToFleets(Node& owner) {
    // The ship's id is looked up when the menu delay ends, not when the answer arrives, so the
    // merchant store must hold the voyage by then.
    owner.keep(listenTo<MerchantGo>(
        client_.events(),
        [this, &owner](const MerchantGo::Answer& answer) {
            UserProxy& user = client_.stores().user();
            user.updateWater(answer.water);
            user.updateEnergy(answer.energy, answer.energy_time);
            camera_.jumpTo(answer.x, answer.y);
            showEnergySpent(VOYAGE_ENERGY);
            // The ship's own menu opens once it has set out, and the camera follows it.
            owner.after(MENU_DELAY, [this] { world_.addTroopTip(client_.stores().merchant().getMarch().id); });
        },
        &owner));
    owner.keep(listenTo<AttackMonster>(
        client_.events(), [this](const AttackMonster::Answer& answer) { attackedMonster(answer); }, &owner));
    // The troops of an own fleet or camp, asked for from its ring menu.
    owner.keep(listenTo<GetMarchArmy>(
        client_.events(),
        [this](const GetMarchArmy::Answer& answer) {
            Layer::addSelf(client_.director(), PopupTroopInfo::create(client_, answer));
        },
        &owner));
}

// The old tile is cleared and repainted before the castle is entered at its new place; each
// repaint comes after the store change it is to show.
void MapAnswers::relocated(const WorldObject& castle) {
    WorldProxy& world = client_.stores().world();
    // Taken before `setCastle`, while the store still gives the tile that is being left.
    const world::Tile old = world.getCoordinate();
    world.removeObject(old.x, old.y, true);
    world_.updatePoint(old.x, old.y);
    world.addObject(castle);
    world.setCastle(castle);
    // Asks the store again, which by now knows the new castle; the arrow then stays hidden until
    // the next `setTile`.
    indicator_.updateCoordinate(world.getCoordinate());
    world_.updatePoint(castle.x, castle.y);
}

void MapAnswers::showEnergySpent(int energy) {
    const Size window = client_.director().designSize();
    Fly::text(client_.director(), client_.engine().fonts(), {window.width / 2, window.height / 2},
              client_.texts().format<Text::energySpent>(energy), LOSS, 30);
}

} // namespace vz
