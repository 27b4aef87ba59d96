#include "model/ArmyFigures.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

/// 8001 and 8021 eat half a unit of food an hour, 8002 one; a hospital holds 1,000 wounded at level 1, 1,200 at 2
/// and 1,950 at 5.
struct ArmyFigures : StoreTest {};

TEST_F(ArmyFigures, TheUpkeepIsLoweredByAFoodBuffAndRoundedUp) {
    const std::vector<ArmyEntry> army{{8001, 100}, {8002, 30}};
    EXPECT_EQ(foodUpkeep(rules, army, BuffRecord{.bid = TROOP_FOOD_BUFF, .value = 0.2}), 64);
    EXPECT_EQ(foodUpkeep(rules, army, std::nullopt), 80);
    EXPECT_EQ(foodUpkeep(rules, std::vector<ArmyEntry>{{8021, 3}}, std::nullopt), 2);
    EXPECT_EQ(foodUpkeep(rules, std::vector<ArmyEntry>{{8001, 1}, {9999, 50}}, std::nullopt), 1)
        << "a troop the table lacks eats nothing";
}

TEST_F(ArmyFigures, TheHospitalsHoldTheSumOfTheirLevels) {
    EXPECT_EQ(woundedCapacity(rules, {}), 0);
    const std::vector<BuildingRecord> hospitals{
        {.pos = 0, .bid = 7, .lv = 2}, {.pos = 1, .bid = 7, .lv = 5}, {.pos = 2, .bid = 7, .lv = 5}};
    EXPECT_EQ(woundedCapacity(rules, hospitals), 1200 + 2 * 1950);
}

} // namespace
} // namespace vz::test
