#pragma once

#include "config/Resources.h"
#include "config/TroopRow.h"

#include <cstdint>

/// What healing wounded troops costs. A troop heals for half of what it cost to train, so costs are kept doubled,
/// where the halves stay whole numbers; its heal takes `heal_time` thousandths of its training time. The server
/// charges these costs and the client shows them.
namespace vz::heal {

/// Twice the resources that healing `num` troops of the kind costs, held within the 64-bit range.
[[nodiscard]] Resources doubledCost(const TroopRow& troop, std::int64_t num);

/// Two doubled costs together, held within the 64-bit range.
[[nodiscard]] Resources add(const Resources& a, const Resources& b);

/// A doubled cost as whole resources to pay: a half is paid as a whole one.
[[nodiscard]] Resources wholeCost(const Resources& doubled);

/// Seconds to heal `num` troops of the kind, fraction and all.
[[nodiscard]] double seconds(const TroopRow& troop, std::int64_t num);

/// How many of `count` troops of the kind can be added, one by one, to the doubled running totals `spent` before
/// one of them rises above the doubled `held`: at most `count`, at least 0.
[[nodiscard]] std::int64_t fitting(const TroopRow& troop, std::int64_t count, const Resources& spent,
                                   const Resources& held);

} // namespace vz::heal
