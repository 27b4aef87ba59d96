/*
 * Checks the overview's geometry as plain functions, without a client or a scene: the mapping
 * between tiles and picture points, the choice of the tile a tap jumps to, and the dashes of the
 * merchant's route.
 */
#include "view/chart/ThumbnailMap.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vz::test {
namespace {

using thumbnail::jumpTile;

TEST(ThumbnailMap, TilesAndPicturePointsMapBothWays) {
    for (const Size picture : {Size{2400, 1500}, Size{1776, 1136}}) {
        const Vec2 centre = thumbnail::tileToPoint(600, 600, picture);
        EXPECT_DOUBLE_EQ(centre.x, picture.width / 2);
        EXPECT_DOUBLE_EQ(centre.y, picture.height / 2);
        // The corners of the sea touch the picture's sides, centred in its height.
        EXPECT_DOUBLE_EQ(thumbnail::tileToPoint(0, 1200, picture).x, 0);
        EXPECT_DOUBLE_EQ(thumbnail::tileToPoint(1200, 0, picture).x, picture.width);
        // The sea is half as high as it is wide, so tile (0, 0) lies a quarter of the width from
        // the middle: 750 + 600 = 1350 in the larger picture.
        EXPECT_DOUBLE_EQ(thumbnail::tileToPoint(0, 0, picture).y, picture.height / 2 + picture.width / 4);
        for (const Vec2 tile : {Vec2{0, 0}, Vec2{405.5, 371}, Vec2{1200, 17}, Vec2{600, 600}}) {
            const Vec2 back = thumbnail::pointToTile(thumbnail::tileToPoint(tile.x, tile.y, picture), picture);
            EXPECT_NEAR(back.x, tile.x, 1e-9);
            EXPECT_NEAR(back.y, tile.y, 1e-9);
        }
    }
    const Vec2 centre = thumbnail::tileToPoint(600, 600, {2400, 1500});
    EXPECT_DOUBLE_EQ(centre.y, 600 + (1500 - 1200) / 2.0);
}

TEST(ThumbnailMap, AJumpGoesToTheNearestTileTheCentreSquareIsTheCentreAndOffTheSeaIsNowhere) {
    // 75 tiles off the centre still counts as the centre, 80 does not. The limits are tested
    // before rounding: -0.1 would round to 0, yet it is off the sea. NaN compares false with
    // everything and must end up nowhere too.
    const std::pair<Vec2, std::optional<world::Tile>> cases[] = {
        {{530, 675}, world::Tile{600, 600}},
        {{519.6, 600}, world::Tile{520, 600}},
        {{530, 540}, world::Tile{600, 600}},
        {{680, 600}, world::Tile{680, 600}},
        {{405.5, 371.4}, world::Tile{406, 371}},
        {{0, 1200}, world::Tile{0, 1200}},
        {{-0.1, 300}, std::nullopt},
        {{300, 1200.2}, std::nullopt},
        {{NAN, 5}, std::nullopt},
    };
    for (const auto& [tile, jump] : cases) EXPECT_EQ(jumpTile(tile), jump) << tile.x << "," << tile.y;
}

TEST(ThumbnailMap, TheRouteIsDashedEveryTwelvePointsAndItsLastDashEndsAtTheDestination) {
    // The route is 30 long and dashes start at 0, 12 and 24. Each is 7 long, so the last would
    // reach 31 and is cut to 30.
    const auto dashes = thumbnail::routeDashes({10, 10}, {10, 40});
    ASSERT_EQ(dashes.size(), 3U);
    EXPECT_EQ(dashes[0].from, (Vec2{10, 10}));
    EXPECT_EQ(dashes[0].to, (Vec2{10, 17}));
    EXPECT_EQ(dashes[1].from, (Vec2{10, 22}));
    EXPECT_EQ(dashes[2].from, (Vec2{10, 34}));
    EXPECT_EQ(dashes[2].to, (Vec2{10, 40})) << "cut at the end";
    // A route without length has no direction to divide by and gives no dash.
    EXPECT_THAT(thumbnail::routeDashes({5, 5}, {5, 5}), testing::IsEmpty());
}

} // namespace
} // namespace vz::test
