/*
 * Computes the sea's yields, prices and cage groups from its arguments alone, keeping no state. A
 * cage's yield joins the fish's one resource with a factor, then drops the fraction, while prices
 * round up.
 */
#include "config/SeaRules.h"

#include <algorithm>
#include <cmath>

namespace vz::sea {

FishOutput outputOf(const FishRow& fish) {
    if (fish.output.food > 0) return {"food", fish.output.food};
    if (fish.output.stone > 0) return {"stone", fish.output.stone};
    if (fish.output.metal > 0) return {"metal", fish.output.metal};
    if (fish.output.oil > 0) return {"oil", fish.output.oil};
    return {};
}

// With 25 joints, a level bonus of 0.1 and zone 2 the factor is 1 + 0.25 + 0.1 + 0.08 = 1.43, or
// 0.715 without a castle. A base of 100 then yields 143 or 71.
double yieldFactor(int joints, double levelBonus, int zone, bool hasCastle) {
    const double factor = 1 + std::min(1.0, joints * 0.01) + levelBonus + zone * 0.04;
    return hasCastle ? factor : factor / 2;
}

std::int64_t cageYield(const FishRow& fish, int joints, double levelBonus, int zone, bool hasCastle) {
    const auto base = static_cast<double>(outputOf(fish).amount);
    // A hair above, so that a product that is whole in decimals is not floored below it by binary rounding.
    return static_cast<std::int64_t>(std::floor(base * yieldFactor(joints, levelBonus, zone, hasCastle) + 1e-9));
}

// Rounds up to a multiple of 10: level 2 gives about 31818.9 and so 31820. Levels below 1 count as
// 1.
std::int64_t dousePrice(int castleLevel) {
    const double raw = 600 * std::pow(std::max(castleLevel, 1), 1.6) + 30000;
    return static_cast<std::int64_t>(std::ceil(raw / 10)) * 10;
}

std::int64_t voyageCost(world::Tile from, world::Tile port, std::int64_t load) {
    auto cost = static_cast<std::int64_t>(std::ceil(world::getDistance(from.x, from.y, port.x, port.y, 2)));
    // Up to 50 units travel for the plain distance; above that the cost grows with the load,
    // rounded up: 10 at load 60 gives 12.
    if (load > 50) cost = (cost * load + 49) / 50;
    return cost;
}

std::vector<GroupTile> cageGroup(int x, int y, const LinkAt& linkAt) {
    // The start tile is taken without asking `linkAt` and is never marked as a castle.
    std::vector<GroupTile> group{{x, y, false}};
    std::vector<bool> opened{false};
    const auto known = [&group](int tx, int ty) {
        return std::ranges::any_of(group, [&](const GroupTile& tile) { return tile.x == tx && tile.y == ty; });
    };
    for (std::size_t at = 0; at < group.size();) {
        if (opened[at]) {
            ++at;
            continue;
        }
        // `opened` runs parallel to `group` and keeps a tile from being expanded twice.
        opened[at] = true;
        // A copy, as `push_back` below may move the tiles.
        const GroupTile from = group[at];
        bool joined = false;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int tx = from.x + dx;
            const int ty = from.y + dy;
            if (known(tx, ty)) continue;
            if (const std::optional<bool> castle = linkAt(tx, ty)) {
                group.push_back({tx, ty, *castle});
                opened.push_back(false);
                joined = true;
            }
        }
        // A tile that joined sends the walk back to the head of the group, as the order of the result follows it.
        if (joined) at = 0;
    }
    return group;
}

} // namespace vz::sea
