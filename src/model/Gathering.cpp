/*
 * Turns a march's speed into gathering rates, and a rate and a time into whole units gathered and
 * left.
 */
#include "model/Gathering.h"

#include "config/WorldUtil.h"

#include <cmath>

namespace vz {

namespace {

/// A boost that works makes the count run this much faster, whatever its value says.
constexpr double BOOSTED_COUNT = 1.5;

} // namespace

std::optional<GatherRates> gatherRates(int oid, double speed, const std::optional<BuffRecord>& boost) {
    GatherRates rates;
    switch (oid) {
    // The figure per second is the hourly one over 3600: at speed 2, metal gives 1200 an hour and
    // a third of a unit a second.
    case world::OBJECT_METAL: rates = {speed * 600, speed / 6, 0}; break;
    case world::OBJECT_OIL: rates = {speed * 150, speed / 24, 0}; break;
    default: return std::nullopt;
    }
    if (boost) {
        rates.boostPerHour = rates.perHour * boost->value;
        rates.perSecond *= BOOSTED_COUNT;
    }
    return rates;
}

GatherCount gatherCount(double perSecond, std::int64_t elapsed, std::int64_t value) {
    const double done = static_cast<double>(std::max<std::int64_t>(0, elapsed)) * perSecond;
    // Both are rounded down, so they can sum to one less than the value: 10.5 done of 100 gives 10
    // and 89.
    return {static_cast<std::int64_t>(std::floor(done)),
            static_cast<std::int64_t>(std::floor(static_cast<double>(value) - done))};
}

} // namespace vz
