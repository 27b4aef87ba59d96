#include "protocol/CastleMessages.h"
#include "server/Areas.h"
#include "server/Castle.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

// The well: water gathers by the hour from the well's start, for ten hours at the most, until a tap takes it up.

namespace {

/// The client shows the pick-up icon from five minutes on; before that there is nothing to take.
constexpr std::int64_t FIRST_SECONDS = 300;
constexpr std::int64_t FULL_SECONDS = 36000;
constexpr std::int64_t HOUR = 3600;

} // namespace

void addWellArea(Router& router, GameState& state) {
    router.on<GainWater>([&state](Lord& lord, const GainWater& gain) {
        Castle castle(state, lord);
        BuildingRecord& well = castle.built(gain.pos);
        if (well.bid != Castle::WELL || well.status != 0) throw Refusal(Code::requirementsUnmet);
        const std::int64_t gathered = std::clamp<std::int64_t>(state.now() - well.begin_time, 0, FULL_SECONDS);
        if (gathered < FIRST_SECONDS) throw Refusal(Code::requirementsUnmet);
        const std::int64_t water = castle.row(well).paraAt(well.lv).value_or(0) * gathered / HOUR;
        lord.user.water += water;
        well.begin_time = state.now();
        return GainWater::Answer{water, well};
    });
}

} // namespace vz
