/*
 * Works out healing costs in doubled amounts and turns them into whole resources only at the end.
 * Costs of several troop kinds are summed with `add` first and rounded once with `wholeCost`: two
 * doubled costs of 15 make 30 and so 15 to pay, where rounding each alone would make 16. `fitting`
 * compares in the same doubled scale.
 */
#include "config/HealCost.h"

#include "core/Saturating.h"

#include <algorithm>
#include <limits>

namespace vz::heal {

namespace {

/// A cost below 0 in the table is taken as none.
std::int64_t unit(std::int64_t cost) {
    return std::max<std::int64_t>(0, cost);
}

/// How many troops of one unit cost fit, one by one, between what is spent and what is held.
std::int64_t fit(std::int64_t unitCost, std::int64_t spent, std::int64_t held) {
    // The room is negative when more is spent than held; then nothing fits, not even troops that
    // cost none of this resource.
    const std::int64_t room = saturatingAdd(held, -spent);
    // A free resource sets no limit, and must be caught before the division by `unitCost`.
    if (unitCost == 0) return room < 0 ? 0 : std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, room / unitCost);
}

} // namespace

// The training cost is already twice the healing cost, so it is multiplied by the count as it
// stands. A negative count is taken as 0.
Resources doubledCost(const TroopRow& troop, std::int64_t num) {
    num = std::max<std::int64_t>(0, num);
    return {saturatingMul(unit(troop.cost.food), num), saturatingMul(unit(troop.cost.stone), num),
            saturatingMul(unit(troop.cost.metal), num), saturatingMul(unit(troop.cost.oil), num)};
}

Resources add(const Resources& a, const Resources& b) {
    return {saturatingAdd(a.food, b.food), saturatingAdd(a.stone, b.stone), saturatingAdd(a.metal, b.metal),
            saturatingAdd(a.oil, b.oil)};
}

Resources wholeCost(const Resources& doubled) {
    // Rounds up, 7 to 4, without the overflow that adding 1 before halving would risk at the
    // largest amount.
    const auto half = [](std::int64_t amount) { return amount / 2 + amount % 2; };
    return {half(doubled.food), half(doubled.stone), half(doubled.metal), half(doubled.oil)};
}

// The product is formed in floating point, so large counts do not overflow: a time of 30, a
// `heal_time` of 500 and 4 troops give 60 seconds.
double seconds(const TroopRow& troop, std::int64_t num) {
    return static_cast<double>(troop.time) * troop.heal_time * static_cast<double>(std::max<std::int64_t>(0, num)) /
           1000;
}

// The scarcest resource decides. With 100 held, 50 spent in doubled terms and a unit cost of 40,
// the room is 200 - 50 = 150 and 3 troops fit. A total that fits can still be paid after
// `wholeCost` rounds it up.
std::int64_t fitting(const TroopRow& troop, std::int64_t count, const Resources& spent, const Resources& held) {
    const Resources doubledHeld{saturatingMul(held.food, 2), saturatingMul(held.stone, 2), saturatingMul(held.metal, 2),
                                saturatingMul(held.oil, 2)};
    std::int64_t most = std::max<std::int64_t>(0, count);
    most = std::min(most, fit(unit(troop.cost.food), spent.food, doubledHeld.food));
    most = std::min(most, fit(unit(troop.cost.stone), spent.stone, doubledHeld.stone));
    most = std::min(most, fit(unit(troop.cost.metal), spent.metal, doubledHeld.metal));
    most = std::min(most, fit(unit(troop.cost.oil), spent.oil, doubledHeld.oil));
    return most;
}

} // namespace vz::heal
