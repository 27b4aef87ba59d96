/*
 * Pins how a building's level chooses its picture stage and how alliance flag numbers map to
 * files.
 */
#include "view/parts/PictureNames.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(PictureNames, BuildingsGrowByTheirKindsStep) {
    struct Case {
        int kind, lv, stage;
    };
    // Stages round up: kind 1 steps every 2 levels and stops at 12, so 23 and 30 agree; kind 6
    // steps every 3, kinds 2 and 9 every 6.
    const Case cases[] = {{1, 1, 1}, {1, 2, 1}, {1, 3, 2},   {1, 22, 11}, {1, 23, 12}, {1, 24, 12}, {1, 30, 12},
                          {6, 3, 1}, {6, 4, 2}, {6, 30, 10}, {2, 6, 1},   {2, 7, 2},   {9, 30, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(buildingStage(c.kind, c.lv), c.stage) << "kind " << c.kind << " lv " << c.lv;
    }
    EXPECT_EQ(buildingPicture(1, 12), "building/building_1_12.png");
}

TEST(PictureNames, AnAllianceWithoutAFlagFliesTheFirst) {
    EXPECT_EQ(allianceFlagPicture(0), "allyIcon/ally_01.png");
    EXPECT_EQ(allianceFlagPicture(1), "allyIcon/ally_01.png");
    EXPECT_EQ(allianceFlagPicture(8), "allyIcon/ally_08.png");
    EXPECT_EQ(allianceFlagPicture(9), "allyIcon/ally_01.png");
}

} // namespace
} // namespace vz
