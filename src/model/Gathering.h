#pragma once

#include "protocol/CastleRecords.h"

#include <cstdint>
#include <optional>

namespace vz {

// What a fleet gathers at a resource isle, as its sheet counts it between the server's reports.

struct GatherRates {
    /// The rate shown, without the gathering boost.
    double perHour = 0;
    /// The rate counted by, with the boost when it works.
    double perSecond = 0;
    /// What the boost adds to the hourly rate; 0 without one.
    double boostPerHour = 0;
};

/// The rates of an isle of kind `oid` at the gathering march's unit speed; nothing for a kind that is no isle.
/// A boost that works makes the count run half as fast again.
[[nodiscard]] std::optional<GatherRates> gatherRates(int oid, double speed, const std::optional<BuffRecord>& boost);

struct GatherCount {
    std::int64_t gathered = 0;
    std::int64_t left = 0;
};

/// What a fleet has gathered `elapsed` seconds after it began, and what is left of the isle's `value`.
[[nodiscard]] GatherCount gatherCount(double perSecond, std::int64_t elapsed, std::int64_t value);

} // namespace vz
