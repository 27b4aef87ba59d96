/*
 * Pins the gold prices of waits and of resource bundles to fixed figures, including zero for
 * nothing.
 */
#include "config/GoldPrice.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(GoldPrice, WaitsCostLessASecondTheLongerTheyAre) {
    // A minute costs 3 but an hour 150 rather than 180; half a second is still free, a full one
    // costs 1.
    const std::vector<std::pair<double, std::int64_t>> cases{{0, 0},      {0.5, 0},    {1, 1},      {30, 2},
                                                             {60, 3},     {300, 16},   {600, 29},   {1800, 80},
                                                             {3599, 149}, {3600, 150}, {28800, 974}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(gold::forTime(seconds), price) << seconds;
}

TEST(GoldPrice, EachResourceIsRoundedUpByItself) {
    EXPECT_EQ(gold::forResources({.food = 241}), 2);
    EXPECT_EQ(gold::forResources({1, 1, 1, 1}), 4);
    EXPECT_EQ(gold::forResources({.oil = 25}), 3);
    // Food alone gives 2 and oil alone 1: each is rounded before the sum.
    EXPECT_EQ(gold::forResources({.food = 241, .oil = 1}), 3);
    EXPECT_EQ(gold::forResources({}), 0);
}

} // namespace
} // namespace vz
