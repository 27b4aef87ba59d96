#pragma once

#include "config/Resources.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vz {

/// One kind of castle building, with its figures for every level from 1 to `topLevel`.
struct BuildingRow {
    static constexpr int topLevel = 30;

    int bid = 0;
    int name = 0;
    int desc = 0;
    /// The castle level from which this kind may be placed.
    int canbuild = 0;
    /// Seconds and costs from level lv to lv + 1, at [lv - 1]; the top level has none.
    std::vector<std::int64_t> time;
    std::vector<Resources> resource;
    /// Per level, at [lv - 1].
    std::vector<std::int64_t> power;
    std::vector<std::int64_t> exp;
    std::vector<std::int64_t> para;
    /// Text ids of the information table's column headings, then one row of figures per level.
    std::vector<int> informationHeader;
    std::vector<std::vector<std::int64_t>> information;

    [[nodiscard]] std::optional<std::int64_t> upgradeTime(int lv) const { return at(time, lv); }
    [[nodiscard]] std::optional<Resources> upgradeCost(int lv) const { return at(resource, lv); }
    [[nodiscard]] std::optional<std::int64_t> powerAt(int lv) const { return at(power, lv); }
    [[nodiscard]] std::optional<std::int64_t> expAt(int lv) const { return at(exp, lv); }
    [[nodiscard]] std::optional<std::int64_t> paraAt(int lv) const { return at(para, lv); }

private:
    template <class Value>
    static std::optional<Value> at(const std::vector<Value>& values, int lv) {
        if (lv < 1 || lv > static_cast<int>(values.size())) return std::nullopt;
        return values[static_cast<std::size_t>(lv - 1)];
    }
};

} // namespace vz
