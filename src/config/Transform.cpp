#include "config/Transform.h"

namespace vz::transform {

namespace {

constexpr int CITADEL = 1;
/// The academy keeps its studies: it is never made, nor unmade, by a change.
constexpr int ACADEMY = 9;

} // namespace

Resources cost(const BuildingRow& row, int lv) {
    const Resources below = row.upgradeCost(lv - 1).value_or(Resources{});
    Resources asked;
    std::int64_t* const into[] = {&asked.stone, &asked.food, &asked.metal, &asked.oil};
    const std::int64_t amounts[] = {below.stone, below.food, below.metal, below.oil};
    for (std::size_t i = 0; i < std::size(amounts) && amounts[i] > 0; ++i) *into[i] = amounts[i];
    return asked;
}

std::vector<int> targets(const Rules& rules, int bid) {
    std::vector<int> kinds;
    for (const auto& [kind, row] : rules.buildings.rows()) {
        if (kind != CITADEL && kind != ACADEMY && kind != bid) kinds.push_back(kind);
    }
    return kinds;
}

} // namespace vz::transform
