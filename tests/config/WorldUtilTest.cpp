/*
 * Tables of literal inputs and results pin down the map arithmetic: tile and pixel conversion,
 * ids, zones, distances, march times and the codes for objects, marches and castles. Many cases
 * sit on a boundary, because that is where a changed comparison would show.
 */
#include "config/WorldUtil.h"

#include <gtest/gtest.h>

namespace vz::world {
namespace {

TEST(WorldUtil, TilesAndMapPixelsConvertBothWays) {
    // The four corners and the middle of a diamond. The expected pixels fit x = (tx - ty + 1200) *
    // 128 and y = (2400 - tx - ty) * 64, so tile 0,0 is at the top and 1200,1200 at the bottom.
    const std::pair<Tile, Vec2> cases[] = {
        {{600, 600}, {1200 * 128, 600 * 128}}, {{0, 0}, {1200 * 128, 1200 * 128}}, {{1200, 0}, {2400 * 128, 600 * 128}},
        {{0, 1200}, {0, 600 * 128}},           {{1200, 1200}, {1200 * 128, 0}},
    };
    for (const auto& [tile, pixel] : cases) {
        EXPECT_EQ(tile2pos(tile.x, tile.y), pixel) << tile.x << "," << tile.y;
        EXPECT_EQ(pos2tile(pixel.x, pixel.y), (Vec2{static_cast<double>(tile.x), static_cast<double>(tile.y)}));
    }
    EXPECT_EQ(getWorldSize(), (Size{1201.0 * 256, 1201.0 * 128}));
}

TEST(WorldUtil, TileIdsKeepTilesLeftOfTheMapApart) {
    EXPECT_EQ(getId(0, 0), 0);
    EXPECT_EQ(getId(1200, 1200), 1200 * 1201 + 1200);
    // Plain y * 1201 + x would give tile -1,5 the id 6004, which already belongs to tile 1200,4.
    // Moving the row down by 2402 keeps the two apart.
    EXPECT_EQ(getId(-1, 5), (5 - 2 * 1201) * 1201 - 1);
    EXPECT_EQ(getId(5, -1), -1201 + 5);
    EXPECT_EQ(getCoordinate(getId(600, 600)), (Tile{600, 600}));
    EXPECT_EQ(getCoordinate(1202000), (Tile{1000, 1000}));
}

TEST(WorldUtil, ZonesCountBoundsToTheOuterRing) {
    // A tile on a bound takes the lower zone: 551 is still in zone 7, while 550 is in zone 6.
    const std::pair<Tile, int> cases[] = {
        {{600, 600}, 7}, {{551, 649}, 7},  {{550, 600}, 6}, {{450, 750}, 5},  {{301, 899}, 4},
        {{250, 600}, 3}, {{150, 1050}, 2}, {{100, 600}, 1}, {{600, 1100}, 1}, {{0, 0}, 1},
    };
    for (const auto& [tile, zone] : cases) EXPECT_EQ(getZone(tile.x, tile.y), zone) << tile.x << "," << tile.y;
}

TEST(WorldUtil, DistancesRunFromTheCastleCentre) {
    EXPECT_DOUBLE_EQ(getDistance(100, 100, 110, 100, 3), 10);
    // The last argument shifts the starting point. With 1 the result fits legs of 9 and 1, the
    // root of 82; with 2 it fits legs of 9.5 and 0.5.
    EXPECT_NEAR(getDistance(100, 100, 110, 100, 1), 9.06, 0.005);
    EXPECT_NEAR(getDistance(100, 100, 110, 100, 2), 9.51, 0.005);
    EXPECT_DOUBLE_EQ(getDistance(7, 7, 7, 7, 3), 0);
}

TEST(WorldUtil, MarchTimesRoundUpToWholeSeconds) {
    // Time does not grow in step with distance: at speed 8, ten times the distance takes 655
    // seconds instead of 1000.
    const std::tuple<double, double, std::int64_t> cases[] = {{10, 8, 100}, {100, 8, 655}, {0, 8, 0}, {1, 1, 120}};
    for (const auto& [distance, speed, seconds] : cases) EXPECT_EQ(getMarchTime(distance, speed), seconds);
}

TEST(WorldUtil, PlacesAndCodesAreToldApart) {
    EXPECT_TRUE(isInCenter(585, 615));
    EXPECT_FALSE(isInCenter(584, 600));
    EXPECT_TRUE(isInMap(1200, 0));
    EXPECT_FALSE(isInMap(1201, 0));
    EXPECT_FALSE(isInMap(0, -1));

    EXPECT_TRUE(isResource(OBJECT_METAL));
    EXPECT_TRUE(isResource(OBJECT_OIL));
    EXPECT_FALSE(isResource(OBJECT_CAMP));

    // The two sets differ both ways: 2 and 4 are battles without an army, 5 and 10 have an army
    // without a battle.
    for (int type = 1; type <= 20; ++type) {
        const bool battle = type == 2 || type == 4 || type == 6 || type == 7 || type == 9 || type == 11;
        const bool army = type == 5 || type == 6 || type == 7 || type == 9 || type == 10 || type == 11;
        EXPECT_EQ(marchIsBattle(type), battle) << type;
        EXPECT_EQ(marchHaveArmy(type), army) << type;
    }
}

TEST(WorldUtil, ACastleBurnsOnlyWithItsBitSetAndBeforeTheFireEnds) {
    EXPECT_TRUE(castleBurning(CASTLE_BURNING, 1000, 999));
    EXPECT_TRUE(castleBurning(CASTLE_BURNING | CASTLE_PROTECTED, 1000, 0));
    EXPECT_FALSE(castleBurning(CASTLE_BURNING, std::nullopt, 999));
    // The end time itself no longer burns.
    EXPECT_FALSE(castleBurning(CASTLE_BURNING, 1000, 1000));
    EXPECT_FALSE(castleBurning(CASTLE_PROTECTED, 1000, 999));
    EXPECT_TRUE(castleProtected(CASTLE_PROTECTED | CASTLE_BURNING));
    EXPECT_FALSE(castleProtected(CASTLE_BURNING));
}

} // namespace
} // namespace vz::world
