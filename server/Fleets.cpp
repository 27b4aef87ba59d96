/*
 * Carries a march through its life: launch checks and stores it, advance moves it on once its
 * end_time has come, arrive starts the work or battle at the target, and turnHome and reachHome
 * bring troops and cargo back. The march's record and its Fleet lie under the same id in
 * state_.marches and state_.fleets and are erased together. Troops at sea stay counted in the
 * lord's army and are marked as away in marchArmy. A camp or a worked point bears the id of its
 * march in mid, which is how it is known to be taken.
 */
#include "server/Fleets.h"

#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/ProfileMessages.h"
#include "protocol/WorldMessages.h"
#include "server/FleetSums.h"
#include "server/Growth.h"
#include "server/IslandBuffs.h"
#include "server/Quests.h"
#include "server/Refusal.h"

#include <cmath>

namespace vz {

using namespace fleet;

namespace {

/// A monster attack costs this much energy.
constexpr int MONSTER_ENERGY = 5;
/// Units that a fleet gathers a second at a point of level 1; each level adds one.
constexpr std::int64_t GATHER_RATE = 2;
/// How long a camp stays before its fleet sails home by itself.
constexpr std::int64_t CAMP_SECONDS = 8 * 3600;
/// How far from his castle a lord of the sea looks for a point to gather at.
constexpr int NPC_REACH = 16;

} // namespace

// Makes all its checks before it changes anything, so a refused launch leaves the lord as he was.
// The reference it returns is to the stored march, not to a copy.
const MarchRecord& Fleets::launch(Lord& lord, int type, world::Tile target, const ArmyMap& army) {
    const Rules& rules = state_.rules;
    if (!world::isInMap(target.x, target.y) || army.empty()) throw Refusal(Code::badRequest);
    Counts troops;
    std::int64_t sent = 0;
    for (const auto& [aid, num] : army) {
        const auto owned = lord.army.find(aid);
        const auto away = lord.marchArmy.find(aid);
        // Only troops at home can be sent: with 100 owned and 40 away, 60 may go and 61 are
        // refused.
        const std::int64_t home =
            (owned == lord.army.end() ? 0 : owned->second) - (away == lord.marchArmy.end() ? 0 : away->second);
        if (num <= 0 || !rules.troops.find(aid) || num > home) throw Refusal(Code::badRequest);
        troops[aid] = num;
        sent += num;
    }
    const BuildingRow* main = rules.buildings.find(1);
    // Without the building's row or a value for the castle's level the limit is 0, and every fleet
    // is refused. A value of 1000 with a buff of 0.25 lets 1250 sail.
    const double limit = static_cast<double>(main ? main->paraAt(lord.user.castleLevel).value_or(0) : 0) *
                         (1 + workingBuff(state_, lord, MARCH_LIMIT_BUFF));
    if (static_cast<double>(sent) > limit) throw Refusal(Code::badRequest);

    const WorldObject* object = state_.sea.at(target.x, target.y);
    const auto owner = [&] { return object ? object->uid : 0; };
    switch (type) {
    case world::MARCH_TYPE_GATHER:
        if (!object || !world::isResource(object->oid) || object->mid != 0) throw Refusal(Code::noTarget);
        break;
    case world::MARCH_TYPE_CAMP:
        if (object) throw Refusal(Code::noTarget);
        break;
    case world::MARCH_TYPE_ATTACK_MONSTER:
        if (!object || object->oid != world::OBJECT_MONSTER_1) throw Refusal(Code::noTarget);
        if (lord.user.energy < MONSTER_ENERGY) throw Refusal(Code::notEnoughEnergy);
        break;
    case world::MARCH_TYPE_ATTACK_CASTLE:
        if (!object || object->oid != world::OBJECT_CASTLE || owner() == lord.user.uid) throw Refusal(Code::noTarget);
        if (world::castleProtected(static_cast<int>(object->value))) throw Refusal(Code::castleProtected);
        break;
    case world::MARCH_TYPE_ATTACK_CAMP:
        if (!object || object->oid != world::OBJECT_CAMP || owner() == lord.user.uid) throw Refusal(Code::noTarget);
        break;
    default: throw Refusal(Code::badRequest);
    }

    if (type == world::MARCH_TYPE_ATTACK_MONSTER) {
        lord.user.energy -= MONSTER_ENERGY;
        lord.user.energy_time = state_.now();
    }
    // Striking first ends a lord's own peace.
    if (world::marchIsBattle(type)) breakPeace(state_, lord);
    // The march goes by the object's own x and y rather than the tile asked for, so that later
    // steps look the object up where it is recorded.
    const world::Tile at = object ? world::Tile{object->x, object->y} : target;
    const int size = object ? object->size : 1;
    const double distance =
        world::getDistance(lord.castle.x, lord.castle.y, at.x, at.y, type == world::MARCH_TYPE_ATTACK_CASTLE ? 3 : 1);
    const std::int64_t now = state_.now();
    const MarchRecord march{.id = state_.newId(),
                            .uid = lord.user.uid,
                            .to_uid = owner(),
                            .type = type,
                            .action = world::MARCH_ACTION_GO,
                            .from_x = lord.castle.x,
                            .from_y = lord.castle.y,
                            .to_x = at.x,
                            .to_y = at.y,
                            .size = size,
                            .begin_time = now,
                            .end_time = now + state_.duration(world::getMarchTime(distance, speedOf(rules, troops)))};
    // This loop and the speed above must read troops before the next line moves them away.
    for (const auto& [aid, num] : troops) lord.marchArmy[aid] += num;
    state_.fleets[march.id] = {.troops = std::move(troops)};
    announce(state_.marches[march.id] = march);
    return state_.marches[march.id];
}

void Fleets::recall(const Lord& lord, std::int64_t id) {
    const auto found = state_.marches.find(id);
    if (found == state_.marches.end() || found->second.uid != lord.user.uid ||
        found->second.action != world::MARCH_ACTION_WORK) {
        throw Refusal(Code::noTarget);
    }
    MarchRecord& march = found->second;
    // A fleet called from its point takes home what it has gathered so far.
    if (march.type == world::MARCH_TYPE_GATHER) {
        // The part of the work time that has passed: begun at 1000, due at 1400 and recalled at
        // 1100 gives 0.25. finishWork cuts the cargo by it.
        const double done = static_cast<double>(state_.now() - march.begin_time) /
                            static_cast<double>(std::max<std::int64_t>(1, march.end_time - march.begin_time));
        state_.fleets[id].share = std::clamp(done, 0.0, 1.0);
    }
    march.end_time = state_.now();
    finishWork(march);
}

const Counts& Fleets::troopsOf(std::int64_t id) const {
    const auto found = state_.fleets.find(id);
    if (found == state_.fleets.end()) throw Refusal(Code::noTarget);
    return found->second.troops;
}

void Fleets::advance() {
    const std::int64_t now = state_.now();
    // The due ids are listed first, because the steps below erase marches and, through sailAgain,
    // add new ones, which must not happen inside a loop over the map itself.
    std::vector<std::int64_t> due;
    for (const auto& [id, march] : state_.marches) {
        if (march.end_time <= now) due.push_back(id);
    }
    for (const std::int64_t id : due) {
        const auto found = state_.marches.find(id);
        if (found == state_.marches.end()) continue;
        switch (found->second.action) {
        case world::MARCH_ACTION_GO: arrive(found->second); break;
        case world::MARCH_ACTION_WORK: finishWork(found->second); break;
        default: reachHome(id); break;
        }
    }
}

// The sea may have changed during the voyage, so the target is checked again. A case that still
// fits starts its work or battle and returns; the others fall through to the end and sail home
// without a result.
void Fleets::arrive(MarchRecord& march) {
    WorldObject* object = state_.sea.at(march.to_x, march.to_y);
    switch (march.type) {
    case world::MARCH_TYPE_GATHER:
        if (object && world::isResource(object->oid) && object->mid == 0) return gather(march, *object);
        break;
    case world::MARCH_TYPE_CAMP:
        if (!object) {
            state_.sea.place({.oid = world::OBJECT_CAMP,
                              .x = march.to_x,
                              .y = march.to_y,
                              .size = 1,
                              .uid = march.uid,
                              .mid = march.id});
            march.action = world::MARCH_ACTION_WORK;
            // The stay counts from the planned arrival, so a late step does not lengthen it: due
            // at 1000 and handled at 1003, the camp still ends at 29800.
            march.begin_time = march.end_time;
            march.end_time = march.begin_time + CAMP_SECONDS;
            CampRecord camp;
            // `object` is null in this branch, so the camp just placed is read back from the sea
            // to fill the record's WorldObject part.
            static_cast<WorldObject&>(camp) = *state_.sea.at(march.to_x, march.to_y);
            state_.pushToPlayers(MarchUpdated{camp});
            announce(march);
            return;
        }
        break;
    case world::MARCH_TYPE_ATTACK_MONSTER:
        if (object && object->oid == world::OBJECT_MONSTER_1) return fightMonster(march, *object);
        // Unlike a point that is taken or gone, a missing monster gives the fleet a result to
        // carry home.
        return turnHome(march, world::MARCH_RESULT_DIE);
    case world::MARCH_TYPE_ATTACK_CASTLE:
        if (Lord* defender = object ? state_.findLord(object->uid) : nullptr) return fightCastle(march, *defender);
        break;
    case world::MARCH_TYPE_ATTACK_CAMP:
        if (object && object->oid == world::OBJECT_CAMP) return fightCamp(march, *object);
        break;
    case world::MARCH_TYPE_SCOUT_CASTLE:
    case world::MARCH_TYPE_SCOUT_CAMP: return scout(march);
    default: break;
    }
    turnHome(march, std::nullopt);
}

// Books the whole cargo at the start, while the point keeps its value until finishWork takes off
// what was really gathered. The mid set here keeps other fleets away: launch, arrive and sailAgain
// pass over a point whose mid is not 0.
void Fleets::gather(MarchRecord& march, WorldObject& point) {
    Fleet& fleet = state_.fleets[march.id];
    const std::int64_t take = std::min(point.value, loadOf(state_.rules, fleet.troops));
    fleet.carried = point.oid == world::OBJECT_METAL ? Resources{.metal = take} : Resources{.oil = take};
    fleet.share = 1;
    point.uid = march.uid;
    point.mid = march.id;
    march.action = world::MARCH_ACTION_WORK;
    march.begin_time = march.end_time;
    // A gathering buff that works when the fleet sets to work speeds the whole of it.
    const Lord* lord = state_.findLord(march.uid);
    const double rate =
        static_cast<double>(GATHER_RATE + point.lv) * (1 + (lord ? workingBuff(state_, *lord, GATHER_BUFF) : 0));
    // At level 3 without a buff the rate is 5, so 1000 units need 200 seconds; a buff of 0.25
    // makes it 6.25 and 160 seconds. The next line puts at least one second into the duration,
    // even for a tiny cargo.
    const auto seconds = static_cast<std::int64_t>(static_cast<double>(take) / rate);
    march.end_time = march.begin_time + state_.duration(std::max<std::int64_t>(1, seconds));
    announce(march);
    renewTile(point.x, point.y);
}

void Fleets::finishWork(MarchRecord& march) {
    // Only an object that bears this march's id is touched, so another fleet's camp or point on
    // the tile is left alone.
    if (const WorldObject* object = state_.sea.at(march.to_x, march.to_y); object && object->mid == march.id) {
        if (march.type == world::MARCH_TYPE_CAMP) {
            state_.sea.remove(march.to_x, march.to_y);
        } else if (WorldObject* point = state_.sea.at(march.to_x, march.to_y)) {
            Fleet& fleet = state_.fleets[march.id];
            const auto part = [&](std::int64_t amount) {
                return static_cast<std::int64_t>(static_cast<double>(amount) * fleet.share);
            };
            // Each amount is rounded down: 401 units at a share of 0.25 become 100. This must come
            // before the point's value is lowered, or the point would lose cargo that the fleet
            // never took.
            fleet.carried = {part(fleet.carried.food), part(fleet.carried.stone), part(fleet.carried.metal),
                             part(fleet.carried.oil)};
            point->value -= total(fleet.carried);
            point->uid = 0;
            point->mid = 0;
            if (point->value <= 0) state_.sea.remove(march.to_x, march.to_y);
        }
        renewTile(march.to_x, march.to_y);
    }
    turnHome(march, std::nullopt);
}

// The speed is that of the troops still in the fleet, so losses must be taken off before the call.
// A fleet with none left sails at speed 1 and still comes home.
void Fleets::turnHome(MarchRecord& march, std::optional<int> result) {
    const std::int64_t now = state_.now();
    const double distance = world::getDistance(march.from_x, march.from_y, march.to_x, march.to_y, march.size);
    march.action = world::MARCH_ACTION_BACK;
    march.result = result;
    march.begin_time = now;
    march.end_time =
        now + state_.duration(world::getMarchTime(distance, speedOf(state_.rules, state_.fleets[march.id].troops)));
    announce(march);
}

void Fleets::reachHome(std::int64_t id) {
    // Both are copied, because the stored entries are erased before their contents are used.
    const MarchRecord march = state_.marches.at(id);
    const Fleet fleet = state_.fleets[id];
    state_.marches.erase(id);
    state_.fleets.erase(id);
    Lord* lord = state_.findLord(march.uid);
    if (!lord) return;
    std::vector<ArmyEntry> back;
    for (const auto& [aid, num] : fleet.troops) {
        // Only marchArmy changes here: the living never left army, and bury has already struck off
        // the fallen.
        if ((lord->marchArmy[aid] -= num) <= 0) lord->marchArmy.erase(aid);
        back.push_back({aid, num});
    }
    state_.push(lord->user.uid, ArmyBack{back});
    const Resources& carried = fleet.carried;
    if (total(carried) > 0) {
        lord->user.food += carried.food;
        lord->user.stone += carried.stone;
        lord->user.metal += carried.metal;
        lord->user.oil += carried.oil;
        state_.push(lord->user.uid, AddResource{amountsOf(carried)});
    }
    // A lord of the sea gets his cargo but no deed and no mail. His troops must be off marchArmy
    // by now, or launch would not count them as home.
    if (lord->npc) return sailAgain(*lord, march.type, fleet.troops);
    if (march.type == world::MARCH_TYPE_GATHER && total(carried) > 0) {
        recordDeed(*lord, Deed::gather);
        MailRecord mail{.type = FOLDER_GATHER, .sub_type = 500, .title = {.x = march.to_x, .y = march.to_y}};
        if (carried.metal > 0) mail.title.res["metal"] = carried.metal;
        if (carried.oil > 0) mail.title.res["oil"] = carried.oil;
        sendReport(*lord, std::move(mail));
    }
}

void Fleets::sailAgain(Lord& lord, int type, const Counts& troops) {
    // The sea's own lords gather for ever: home, and out again to the nearest point that nobody works.
    const auto points = state_.sea.around(lord.castle.x + 1, lord.castle.y + 1, NPC_REACH);
    const auto free = std::ranges::find_if(
        points, [](const WorldObject& object) { return world::isResource(object.oid) && object.mid == 0; });
    if (free == points.end() || type != world::MARCH_TYPE_GATHER) return;
    // A refusal is held here, since it would otherwise break off advance before the other due
    // marches had their turn.
    try {
        (void)launch(lord, type, {free->x, free->y}, troops);
    } catch (const Refusal&) {
    }
}

// The lord keeps one copy and the other is pushed to him, so id and time are set first and the
// move comes last.
void Fleets::sendReport(Lord& lord, MailRecord mail) {
    mail.id = state_.newId();
    mail.time = state_.now();
    lord.mails.push_back(mail);
    state_.push(lord.user.uid, MailArrived{std::move(mail)});
}

// Reads the sea at the time of the call, so the change to the tile must be made before. Where
// nothing stands any more, the update goes out without an object.
void Fleets::renewTile(int x, int y) {
    WorldUpdated update{x, y};
    if (const WorldObject* object = state_.sea.at(x, y)) update.object = *object;
    state_.pushToPlayers(update);
}

void Fleets::announce(const MarchRecord& march) {
    state_.pushToPlayers(MarchUpdated{march});
}

} // namespace vz
