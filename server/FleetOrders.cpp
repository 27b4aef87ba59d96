#include "server/Fleets.h"

#include "protocol/MarchMessages.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

// What a lord orders of a fleet already at sea: a faster voyage, or the way home at once.

namespace {

/// The march types that carry troops, and so may be called home.
bool carriesTroops(int type) {
    switch (type) {
    case world::MARCH_TYPE_CAMP:
    case world::MARCH_TYPE_ATTACK_MONSTER:
    case world::MARCH_TYPE_ATTACK_CASTLE:
    case world::MARCH_TYPE_ATTACK_CAMP:
    case world::MARCH_TYPE_GATHER:
    case world::MARCH_TYPE_ATTACK_RESOURCE: return true;
    default: return false;
    }
}

/// The fleet's voyage made shorter by an item: a fair wind halves what is left, a gale ends it now.
std::int64_t quickenedEnd(int gid, std::int64_t now, std::int64_t end) {
    switch (gid) {
    case Fleets::FAIR_WIND: return now + (end - now + 1) / 2;
    case Fleets::GALE_WIND: return now;
    default: throw Refusal(Code::wrongSpeedUp);
    }
}

} // namespace

const MarchRecord& Fleets::quicken(const Lord& lord, std::int64_t id, int gid) {
    const auto found = state_.marches.find(id);
    if (found == state_.marches.end() || found->second.uid != lord.user.uid) throw Refusal(Code::noTarget);
    MarchRecord& march = found->second;
    const std::int64_t now = state_.now();
    if (march.action == world::MARCH_ACTION_WORK || march.end_time <= now) throw Refusal(Code::noTarget);
    march.end_time = quickenedEnd(gid, now, march.end_time);
    announce(march);
    return march;
}

const MerchantMarch& Fleets::quickenMerchant(const Lord& lord, int gid) {
    const std::int64_t now = state_.now();
    for (auto& [key, voyage] : state_.merchantMarches) {
        if (voyage.uid != lord.user.uid || voyage.begin_time == 0 || voyage.end_time <= now) continue;
        voyage.end_time = quickenedEnd(gid, now, voyage.end_time);
        state_.pushToPlayers(MarchUpdated{voyage});
        return voyage;
    }
    throw Refusal(Code::noTarget);
}

void Fleets::turnBack(const Lord& lord, std::int64_t id) {
    const auto found = state_.marches.find(id);
    if (found == state_.marches.end() || found->second.uid != lord.user.uid ||
        found->second.action != world::MARCH_ACTION_GO || !carriesTroops(found->second.type)) {
        throw Refusal(Code::noTarget);
    }
    // The fleet comes about where it is and sails home as long as it has sailed out. The way home is drawn from
    // the target, so the leg is dated to have begun when the fleet would have stood there.
    MarchRecord& march = found->second;
    const std::int64_t now = state_.now();
    const std::int64_t whole = march.end_time - march.begin_time;
    const std::int64_t sailed = std::max<std::int64_t>(1, std::min(now - march.begin_time, whole));
    march.action = world::MARCH_ACTION_BACK;
    march.end_time = now + sailed;
    march.begin_time = march.end_time - std::max(whole, sailed);
    announce(march);
}

} // namespace vz
