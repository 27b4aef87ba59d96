/*
 * Sends scouts to another lord's castle, camp or resource isle and settles what they find.
 * sendScouts() checks the target and stores a march; scout() looks at what stands on the target
 * tile when it runs, mails a report to the sender and a warning to the owner, and turns the march
 * home. The report therefore shows the state at that moment, not when the scouts were sent.
 */
#include "server/Fleets.h"

#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "server/FleetSums.h"
#include "server/IslandBuffs.h"
#include "server/Refusal.h"

namespace vz {

using fleet::FOLDER_WAR;
using fleet::reportOf;

// Scouts: a fleet without troops that looks at another lord's castle, camp or isle and reports what it saw.

namespace {

/// Scouts sail faster than any troop.
constexpr double SCOUT_SPEED = 16;
// Report sub types, by target and by reader. writePastMail() writes 301 and 304 as plain numbers,
// so a change here has to be made there too.
constexpr int SCOUTED_CASTLE = 301;
constexpr int SCOUTED_CAMP = 303;
constexpr int BEEN_SCOUTED = 304;
constexpr int CAMP_BEEN_SCOUTED = 305;

std::vector<ArmyEntry> entriesOf(const Counts& troops) {
    std::vector<ArmyEntry> entries;
    for (const auto& [aid, num] : troops) {
        if (num > 0) entries.push_back({aid, num});
    }
    return entries;
}

} // namespace

const MarchRecord& Fleets::sendScouts(Lord& lord, int type, world::Tile target) {
    const WorldObject* object = world::isInMap(target.x, target.y) ? state_.sea.at(target.x, target.y) : nullptr;
    // An object with uid 0 belongs to no lord and cannot be scouted; neither can one's own.
    if (!object || object->uid == 0 || object->uid == lord.user.uid) throw Refusal(Code::noTarget);
    switch (type) {
    case world::MARCH_TYPE_SCOUT_CASTLE:
        if (object->oid != world::OBJECT_CASTLE) throw Refusal(Code::noTarget);
        if (world::castleProtected(static_cast<int>(object->value))) throw Refusal(Code::castleProtected);
        break;
    case world::MARCH_TYPE_SCOUT_CAMP:
        if (object->oid != world::OBJECT_CAMP && !world::isResource(object->oid)) throw Refusal(Code::noTarget);
        break;
    default: throw Refusal(Code::badRequest);
    }
    // Scouting another lord ends one's own peace, as striking does.
    breakPeace(state_, lord);
    // at() answers for any tile an object covers, so the march goes to the anchor: scouting tile
    // (42, 51) of a castle anchored at (40, 50) sails to (40, 50).
    const double distance = world::getDistance(lord.castle.x, lord.castle.y, object->x, object->y,
                                               type == world::MARCH_TYPE_SCOUT_CASTLE ? 3 : 1);
    const std::int64_t now = state_.now();
    const MarchRecord march{.id = state_.newId(),
                            .uid = lord.user.uid,
                            .to_uid = object->uid,
                            .type = type,
                            .action = world::MARCH_ACTION_GO,
                            .from_x = lord.castle.x,
                            .from_y = lord.castle.y,
                            .to_x = object->x,
                            .to_y = object->y,
                            .size = object->size,
                            .begin_time = now,
                            .end_time = now + state_.duration(world::getMarchTime(distance, SCOUT_SPEED))};
    // Scouts carry no troops, but their march still gets an entry in fleets.
    state_.fleets[march.id] = {};
    announce(state_.marches[march.id] = march);
    // The reference must be to the stored record, since the local march ends with this call.
    return state_.marches[march.id];
}

void Fleets::scout(MarchRecord& march) {
    const WorldObject* object = state_.sea.at(march.to_x, march.to_y);
    Lord* scout = state_.findLord(march.uid);
    // The owner is read from what is on the tile now. If no lord is found there, or it is the
    // scout himself, the march goes home without a result and nobody gets mail.
    Lord* owner = object ? state_.findLord(object->uid) : nullptr;
    if (!scout || !owner || owner == scout) return turnHome(march, std::nullopt);
    const bool castle = march.type == world::MARCH_TYPE_SCOUT_CASTLE;
    // A castle shows its stores and every troop at home; a camp or an isle the fleet that holds it.
    Counts seenTroops;
    ResourceAmounts seen;
    if (castle) {
        for (const auto& [aid, num] : owner->army) {
            const auto away = owner->marchArmy.find(aid);
            // army includes the troops that are out on marches: 1000 owned with 300 in marchArmy
            // shows 700.
            seenTroops[aid] = num - (away == owner->marchArmy.end() ? 0 : away->second);
        }
        seen = {owner->user.food, owner->user.stone, owner->user.metal, owner->user.oil};
    } else if (const auto fleet = state_.fleets.find(object->mid); fleet != state_.fleets.end()) {
        // For a camp or an isle, mid is the march id of the fleet that holds it. Without such a
        // fleet the report still goes out, with 0 troops.
        seenTroops = fleet->second.troops;
    }
    std::int64_t troops = 0;
    // Negative counts are taken as 0 here and dropped by entriesOf(), so the army in the title
    // equals the sum of the listed troops.
    for (const auto& [aid, num] : seenTroops) troops += std::max<std::int64_t>(0, num);

    // For a camp or an isle seen was not filled, and value_or() turns its empty amounts into a
    // resource sum of 0.
    MailRecord report{.type = FOLDER_WAR,
                      .sub_type = castle ? SCOUTED_CASTLE : SCOUTED_CAMP,
                      .title = {.x = march.to_x,
                                .y = march.to_y,
                                .aid = owner->user.aid,
                                .nick = owner->user.nick,
                                .head = owner->user.head,
                                .army = troops,
                                .resource = (seen.food.value_or(0) + seen.stone.value_or(0) + seen.metal.value_or(0) +
                                             seen.oil.value_or(0))}};
    report.content = MailContent{.lord = reportOf(*owner), .seen = seen};
    report.mail = MailDetail{.army_scout = entriesOf(seenTroops)};
    sendReport(*scout, std::move(report));

    MailRecord warning{.type = FOLDER_WAR,
                       .sub_type = castle ? BEEN_SCOUTED : CAMP_BEEN_SCOUTED,
                       .title = {.x = march.to_x,
                                 .y = march.to_y,
                                 .aid = scout->user.aid,
                                 .nick = scout->user.nick,
                                 .head = scout->user.head}};
    warning.content = MailContent{.lord = reportOf(*scout)};
    sendReport(*owner, std::move(warning));
    turnHome(march, world::MARCH_RESULT_WIN);
}

} // namespace vz
