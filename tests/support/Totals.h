#pragma once

#include "model/Stores.h"
#include "view/base/Client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace vz::test {

/// What the client holds of the player's state, which a fresh login must give again after a road is played: every
/// amount the server keeps, the buildings and their jobs, the troops at home, away and wounded, the buffs, the
/// cages, and the ship's hold.
struct Totals {
    std::int64_t food = 0;
    std::int64_t stone = 0;
    std::int64_t metal = 0;
    std::int64_t oil = 0;
    std::int64_t water = 0;
    std::int64_t gold = 0;
    std::int64_t power = 0;
    int energy = 0;
    std::map<int, std::int64_t> bag;
    /// Slot, kind, level, state and the job's end of each building.
    std::vector<std::tuple<int, int, int, int, std::int64_t>> buildings;
    std::map<int, std::int64_t> owned;
    std::map<int, std::int64_t> away;
    std::map<int, std::int64_t> wounded;
    /// Kind, strength, beginning and end of each buff held.
    std::vector<std::tuple<int, double, std::int64_t, std::int64_t>> buffs;
    /// Cages in stock by level, and on the sea by tile id with their fish's times.
    std::map<int, std::int64_t> storedCages;
    std::map<std::int64_t, std::tuple<int, int, std::int64_t, std::int64_t>> cages;
    /// Wares in the hold: count and the price paid.
    std::map<int, std::pair<std::int64_t, std::int64_t>> hold;

    bool operator==(const Totals&) const = default;

    [[nodiscard]] std::int64_t troops() const {
        std::int64_t sum = 0;
        for (const auto& [aid, num] : owned) sum += num;
        return sum;
    }

    [[nodiscard]] static Totals of(Client& client) {
        Stores& stores = client.stores();
        const UserProxy& user = stores.user();
        Totals totals{.food = user.getFood(),
                      .stone = user.getStone(),
                      .metal = user.getMetal(),
                      .oil = user.getOil(),
                      .water = user.getWater(),
                      .gold = user.getGold(),
                      .power = user.getPower(),
                      .energy = user.getEnergy()};
        for (const BagEntry& entry : stores.goods().getAll()) {
            if (entry.num != 0) totals.bag[entry.gid] += entry.num;
        }
        for (const BuildingRecord& b : stores.building().getData()) {
            totals.buildings.emplace_back(b.pos, b.bid, b.lv, b.status, b.end_time);
        }
        std::ranges::sort(totals.buildings);
        for (const ArmyEntry& entry : stores.arms().getArmy()) totals.owned[entry.aid] += entry.num;
        for (const ArmyEntry& entry : stores.arms().getMarchArmy()) {
            if (entry.num != 0) totals.away[entry.aid] += entry.num;
        }
        for (const ArmyEntry& entry : stores.heal().getWounded()) totals.wounded[entry.aid] += entry.num;
        for (const BuffRow& row : stores.buffs().getData()) {
            if (row.buff)
                totals.buffs.emplace_back(row.buff->bid, row.buff->value, row.buff->begin_time, row.buff->end_time);
        }
        for (const StoredCage& stock : stores.cages().getData()) {
            if (stock.num != 0) totals.storedCages[stock.lv] += stock.num;
        }
        for (const auto& [id, cage] : stores.world().getCages()) {
            const CageFish fish = cage.fish.value_or(CageFish{});
            totals.cages[id] = {cage.lv, fish.fid, fish.gain_time, fish.feed_time};
        }
        for (const CargoEntry& ware : stores.merchant().getGoods()) totals.hold[ware.gid] = {ware.num, ware.price};
        return totals;
    }
};

inline void PrintTo(const Totals& totals, std::ostream* out) {
    using testing::PrintToString;
    *out << "food " << totals.food << ", stone " << totals.stone << ", metal " << totals.metal << ", oil " << totals.oil
         << ", water " << totals.water << ", gold " << totals.gold << ", power " << totals.power << ", energy "
         << totals.energy << ", bag " << PrintToString(totals.bag) << ", buildings " << PrintToString(totals.buildings)
         << ", owned " << PrintToString(totals.owned) << ", away " << PrintToString(totals.away) << ", wounded "
         << PrintToString(totals.wounded) << ", buffs " << PrintToString(totals.buffs) << ", stored cages "
         << PrintToString(totals.storedCages) << ", cages " << PrintToString(totals.cages) << ", hold "
         << PrintToString(totals.hold);
}

} // namespace vz::test
