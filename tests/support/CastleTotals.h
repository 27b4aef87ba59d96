#pragma once

#include "model/Stores.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace vz::test {

/// A building as the comparison sees it: slot, kind, level, state and the job's end.
using Slot = std::tuple<int, int, int, int, std::int64_t>;

/// What a client that has played and a fresh login must agree on: resources, gold, troops, buildings and bag.
struct CastleTotals {
    std::int64_t food, stone, metal, oil, gold;
    std::map<int, std::int64_t> troops;
    std::vector<Slot> buildings;
    std::map<int, std::int64_t> bag;

    bool operator==(const CastleTotals&) const = default;

    [[nodiscard]] static CastleTotals of(Stores& stores) {
        const UserProxy& user = stores.user();
        CastleTotals totals{
            user.getFood(), user.getStone(), user.getMetal(), user.getOil(), user.getGold(), {}, {}, {}};
        for (const ArmyEntry& entry : stores.arms().getArmy()) totals.troops[entry.aid] += entry.num;
        for (const BuildingRecord& b : stores.building().getData()) {
            totals.buildings.emplace_back(b.pos, b.bid, b.lv, b.status, b.end_time);
        }
        std::ranges::sort(totals.buildings);
        for (const BagEntry& stack : stores.goods().getAll()) totals.bag[stack.gid] = stack.num;
        return totals;
    }

    [[nodiscard]] std::int64_t troopCount() const {
        std::int64_t sum = 0;
        for (const auto& [aid, num] : troops) sum += num;
        return sum;
    }
};

inline void PrintTo(const CastleTotals& totals, std::ostream* out) {
    *out << fmt::format("food {}, stone {}, metal {}, oil {}, gold {}, troops ", totals.food, totals.stone,
                        totals.metal, totals.oil, totals.gold)
         << testing::PrintToString(totals.troops) << ", buildings " << testing::PrintToString(totals.buildings)
         << ", bag " << testing::PrintToString(totals.bag);
}

} // namespace vz::test
