/*
 * Pins the sea formulas to worked figures: cage yields, the price of dousing, voyage costs and the
 * way cages link into groups. The group tests draw a small map as text and pass it on as a lookup
 * function, so the search sees only what that function answers for a tile.
 */
#include "config/SeaRules.h"

#include <gtest/gtest.h>

#include <set>

namespace vz {
namespace {

TEST(SeaRules, ACageYieldsItsFishTimesLinksLevelAndRingAndHalfWithoutACastle) {
    const FishRow fish{.fid = 3001, .output = {.food = 228}};
    // The whole part of 228 times a factor of about 1.24; without a castle the result is halved.
    EXPECT_EQ(sea::cageYield(fish, 3, 0.01, 5, true), 282);
    EXPECT_EQ(sea::cageYield(fish, 3, 0.01, 5, false), 141) << "half before the whole part is taken";
    // 150 links would more than double the yield, but the cap leaves 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(sea::yieldFactor(150, 0, 0, true), 2.0) << "links add at most 100%";
    const FishRow oil{.fid = 3011, .output = {.oil = 10}};
    EXPECT_EQ(sea::outputOf(oil).kind, "oil");
    EXPECT_EQ(sea::cageYield(oil, 0, 0.3, 7, true), 15);
    EXPECT_EQ(sea::outputOf(FishRow{}).amount, 0);
}

TEST(SeaRules, DousingCostsMoreStoneTheHigherTheCastle) {
    // The climb steepens: from level 10 to 20 the price rises by 48530, from 20 to 30 by 66120.
    for (const auto& [level, price] : {std::pair{1, 30600}, {10, 53890}, {20, 102420}, {30, 168540}}) {
        EXPECT_EQ(sea::dousePrice(level), price) << level;
    }
}

TEST(SeaRules, AVoyageCostsItsDistanceAndMoreForALoadAboveFifty) {
    const world::Tile home{300, 300};
    const world::Tile port{400, 400};
    EXPECT_EQ(sea::voyageCost(home, port, 0), 141);
    EXPECT_EQ(sea::voyageCost(home, port, 50), 141);
    // The straight distance is about 141.42. A load of 51 scales it by 51/50 to 144.25, and 120 by
    // 120/50 to 339.4. The fraction is dropped last: 141 times 2.4 would give only 338.
    EXPECT_EQ(sea::voyageCost(home, port, 51), 144);
    EXPECT_EQ(sea::voyageCost(home, port, 120), 339);
    EXPECT_EQ(sea::voyageCost(port, {port.x + 1, port.y}, 0), 1) << "a port next door still costs";
}

/// A sea of letters: 'c' an own cage, 'K' a castle tile, '.' nothing that links.
sea::LinkAt seaOf(std::vector<std::string> rows) {
    return [rows = std::move(rows)](int x, int y) -> std::optional<bool> {
        // The row is checked before its length is read. Tiles outside the map answer like open
        // water, so a search ends at the edge.
        if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0 || x >= static_cast<int>(rows[y].size()))
            return std::nullopt;
        if (rows[y][x] == 'c') return false;
        if (rows[y][x] == 'K') return true;
        return std::nullopt;
    };
}

TEST(SeaRules, ACageGroupSpreadsThroughCagesAndCastlesAlongEdges) {
    // From the cage at the left the group runs through the castle to (4, 0) and (2, 3). The cage
    // at (4, 3) meets the castle tile (3, 2) only diagonally and stays out.
    const auto group = sea::cageGroup(0, 1, seaOf({".KKKc", "cKKK.", ".KKK.", "..c.c"}));
    std::set<std::pair<int, int>> cages;
    for (const auto& tile : group) {
        if (!tile.isCastle) cages.insert({tile.x, tile.y});
    }
    EXPECT_EQ(group.front().x, 0);
    EXPECT_EQ(group.front().y, 1);
    EXPECT_EQ(group.size(), 1U + 9 + 2) << "the castle's nine tiles, the cage on top right and the one below";
    EXPECT_TRUE(cages.contains({4, 0}));
    EXPECT_TRUE(cages.contains({2, 3}));
    EXPECT_FALSE(cages.contains({4, 3})) << "touches only at a corner";
}

TEST(SeaRules, AGroupFromAnEmptyTileStillLinksItsNeighbours) {
    const auto group = sea::cageGroup(1, 0, seaOf({"c.c", "..."}));
    // The empty starting tile itself comes first in the group, followed by the left and then the
    // right cage.
    ASSERT_EQ(group.size(), 3U);
    EXPECT_EQ(group[1].x, 0);
    EXPECT_EQ(group[2].x, 2);
}

} // namespace
} // namespace vz
