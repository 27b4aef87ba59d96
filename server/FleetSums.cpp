/*
 * Adds up troops and resources and shapes lords and amounts for mails and pushes, reading only its
 * arguments and changing none of them.
 */
#include "server/FleetSums.h"

namespace vz::fleet {

double speedOf(const Rules& rules, const Counts& troops) {
    double weighted = 0;
    double count = 0;
    for (const auto& [aid, num] : troops) {
        // An aid without a row is left out of both sums, so it does not shift the mean. Ten troops
        // of speed 2 and thirty of speed 4 give 140 / 40 = 3.5.
        if (const TroopRow* troop = rules.troops.find(aid)) {
            weighted += troop->speed * static_cast<double>(num);
            count += static_cast<double>(num);
        }
    }
    return count > 0 ? weighted / count : 1;
}

std::int64_t loadOf(const Rules& rules, const Counts& troops) {
    std::int64_t load = 0;
    for (const auto& [aid, num] : troops) {
        if (const TroopRow* troop = rules.troops.find(aid)) load += troop->load * num;
    }
    return load;
}

std::int64_t total(const Resources& resources) {
    return resources.food + resources.stone + resources.metal + resources.oil;
}

ReportLord reportOf(const Lord& lord) {
    return {.uid = lord.user.uid,
            .aid = lord.user.aid,
            .head = lord.user.head,
            .nick = lord.user.nick,
            .lv = lord.user.lv,
            .x = lord.castle.x,
            .y = lord.castle.y};
}

ResourceAmounts amountsOf(const Resources& resources) {
    // Zero and negative amounts become an empty optional.
    const auto some = [](std::int64_t amount) { return amount > 0 ? std::optional(amount) : std::nullopt; };
    return {some(resources.food), some(resources.stone), some(resources.metal), some(resources.oil)};
}

} // namespace vz::fleet
