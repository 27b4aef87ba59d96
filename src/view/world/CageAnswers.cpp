/*
 * Carries the server's answers about fish cages into the stores and onto the map. Nearly every
 * handler passes the returned record through keep(), then adjusts goods, stone, resources or
 * energy. A harvest and a theft share harvested(), which also floats the amounts over the cage.
 * Placing a cage or taking one in ends in pulseGroup(), which reads the neighbours from the world
 * store and so has to run after that store is changed.
 */
#include "view/world/CageAnswers.h"

#include "app/Received.h"
#include "config/SeaRules.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "protocol/CageMessages.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"
#include "view/effect/Fly.h"
#include "view/world/ObjectLayer.h"
#include "view/world/World.h"

namespace vz {
namespace {

constexpr Color3 GAIN{0, 255, 0};
constexpr Color3 LOSS{255, 0, 0};
/// Energy that a theft costs.
constexpr int STEAL_ENERGY = 2;

} // namespace

// The subscriptions are kept by `owner`, but their handlers capture `this`, so this object has to
// live as long as they do.
CageAnswers::CageAnswers(Client& client, Node& owner, World& world) : client_(client), world_(world) {
    listenToFish(owner);
    listenToCages(owner);
}

void CageAnswers::listenToFish(Node& owner) {
    EventBus& bus = client_.events();
    Audio& audio = client_.engine().audio();
    owner.keep(listenTo<PutFish>(
        bus,
        [this, &audio](const PutFish::Answer& answer) {
            GoodsProxy& goods = client_.stores().goods();
            // The answer names the goods but gives no count, so one is taken off the count held
            // here. Feeding differs: its answer brings the new count itself.
            goods.updateGoodsNum(answer.gid, goods.getGoodsNum(answer.gid) - 1);
            keep(answer.cage, true);
            audio.playEffect("sound/effect_dropFish.mp3");
        },
        &owner));
    owner.keep(listenTo<PutFishByStone>(
        bus,
        [this, &audio](const PutFishByStone::Answer& answer) {
            // Here the answer's stone is the new total. In ReleaseFish below it is an amount to
            // add to what the user has.
            client_.stores().user().updateStone(answer.stone);
            keep(answer.cage, true);
            audio.playEffect("sound/effect_dropFish.mp3");
        },
        &owner));
    owner.keep(listenTo<ReleaseFish>(
        bus,
        [this](const ReleaseFish::Answer& answer) {
            UserProxy& user = client_.stores().user();
            user.updateStone(user.getStone() + answer.stone);
            keep(answer.cage, true);
        },
        &owner));
    owner.keep(listenTo<RecycleFish>(
        bus,
        [this](const RecycleFish::Answer& answer) {
            client_.stores().goods().addGoods(answer.gid, 1);
            keep(answer.cage, true);
        },
        &owner));
    owner.keep(listenTo<GainFish>(
        bus, [this](const GainFish::Answer& answer) { harvested(answer); }, &owner));
    owner.keep(listenTo<StealFish>(
        bus, [this](const StealFish::Answer& answer) { harvested(answer); }, &owner));
    owner.keep(listenTo<FeedFish>(
        bus,
        [this](const FeedFish::Answer& answer) {
            keep(answer.cage, false);
            client_.stores().goods().updateGoodsNum(answer.gid, answer.num);
        },
        &owner));
}

void CageAnswers::listenToCages(Node& owner) {
    owner.keep(listenTo<PutCage>(
        client_.events(),
        [this](const PutCage::Answer& answer) {
            client_.stores().cages().resetCage(answer.lv, answer.num);
            // The cage is put on the cage list before keep() runs, since keep() refreshes a list
            // entry but does not create one.
            client_.stores().world().addCage(answer.cage);
            keep(answer.cage, true);
            pulseGroup(answer.cage.x, answer.cage.y, true);
        },
        &owner));
    owner.keep(listenTo<RecycleCage>(
        client_.events(),
        [this](const RecycleCage::Answer& answer) {
            Stores& stores = client_.stores();
            stores.cages().addCage(answer.cageLv, 1);
            // The answer's gid is optional; without it only the cage goes back to the bag.
            if (answer.gid) stores.goods().addGoods(*answer.gid, 1);
            stores.world().removeCage(answer.x, answer.y);
            stores.world().removeObject(answer.x, answer.y, true);
            world_.updatePoint(answer.x, answer.y);
            // The freed tile still links its neighbours, which pulse as the group parts.
            pulseGroup(answer.x, answer.y, false);
        },
        &owner));
}

// Does nothing while the map has no object layer. The callback tells cageGroup() what stands on a
// tile: true for a castle, false for a cage, and no value for a tile that does not link, such as
// an empty one or one owned by neither the user nor an ally.
void CageAnswers::pulseGroup(int x, int y, bool joined) {
    ObjectLayer* objects = world_.objects();
    if (!objects) return;
    const WorldProxy& world = client_.stores().world();
    const std::optional<std::int64_t> own = client_.stores().user().getUid();
    const AllianceProxy& alliance = client_.stores().alliance();
    const auto group = sea::cageGroup(x, y, [&](int tx, int ty) -> std::optional<bool> {
        const WorldObject* object = world.getObject(tx, ty);
        if (!object || object->uid == 0 || (object->uid != own && !alliance.isAlly(object->uid))) return std::nullopt;
        if (object->oid == world::OBJECT_CASTLE) return true;
        if (object->oid == world::OBJECT_CAGE) return false;
        return std::nullopt;
    });
    // Entry 0 is the tile the group was grown from, so the pulse starts at 1. An empty group or
    // one of a single tile plays nothing.
    for (std::size_t at = 1; at < group.size(); ++at) {
        if (group[at].isCastle) continue;
        if (joined)
            objects->playCageJoint(group[at].x, group[at].y);
        else
            objects->playCageDisjoint(group[at].x, group[at].y);
    }
}

// The object cache takes any cage, but the cage list is touched only if it already holds this id.
// A stranger's cage that was robbed is thus updated on the map without joining the list.
void CageAnswers::keep(const WorldObject& cage, bool redraw) {
    client_.stores().world().addObject(cage);
    if (client_.stores().world().getCages().contains(world::getId(cage.x, cage.y))) {
        client_.stores().world().addCage(cage);
    }
    if (redraw) world_.updatePoint(cage.x, cage.y);
}

// No redraw is needed, because CageIcons removed the harvest icon when it sent the request. The
// gained amounts are added to the user's totals: 1000 food and a gain of 200 make 1200.
void CageAnswers::harvested(const CageHarvest& answer) {
    keep(answer.cage, false);
    UserProxy& user = client_.stores().user();
    std::optional<std::int64_t> shown;
    // The assignment inside the sum also remembers the amount for the floating text. If an answer
    // holds several kinds, each is credited and the last one set is the one shown.
    if (answer.gained.food) user.updateFood(user.getFood() + *(shown = answer.gained.food));
    if (answer.gained.stone) user.updateStone(user.getStone() + *(shown = answer.gained.stone));
    if (answer.gained.metal) user.updateMetal(user.getMetal() + *(shown = answer.gained.metal));
    if (answer.gained.oil) user.updateOil(user.getOil() + *(shown = answer.gained.oil));

    const Vec2 at = windowPoint(answer.cage.x, answer.cage.y);
    Director& director = client_.director();
    FontLibrary& fonts = client_.engine().fonts();
    if (shown) Fly::text(director, fonts, at + Vec2{-70, 0}, "+" + std::to_string(*shown), GAIN, 30, 50);
    // The energy in the answer is the new level, not the cost, so the text states the fixed cost
    // instead. It floats 70 to the right of the cage and the gain 70 to the left, which keeps the
    // two apart.
    if (answer.energy) {
        user.updateEnergy(*answer.energy, answer.energy_time);
        Fly::text(director, fonts, at + Vec2{70, 0}, client_.texts().format<Text::energySpent>(STEAL_ENERGY), LOSS, 30,
                  50);
    }
}

// tilePoint() gives a point in the map's own space, and toWorld() carries it through the map's
// scroll and zoom to the window.
Vec2 CageAnswers::windowPoint(int x, int y) const {
    return world_.toWorld(world_.tilePoint(x, y));
}

} // namespace vz
