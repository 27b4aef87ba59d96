/*
 * Checks how fast an isle is gathered and how much has been taken after a number of seconds, with
 * times and rates passed in so that no clock or store is needed.
 */
#include "model/Gathering.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

TEST(Gathering, RatesFollowTheKindOfIsleAndTheBoostQuickensTheCount) {
    struct Case {
        int oid;
        double speed;
        std::optional<double> boost;
        double perHour;
        double boostPerHour;
        std::int64_t after120;
    };
    // Speed 5 on isle 1401 gives 3000 an hour, or 100 in 120 seconds. In both boosted rows the
    // count is half as high again, 150 and 180, while boostPerHour follows the boost's value.
    const Case cases[] = {
        {1401, 5, std::nullopt, 3000, 0, 100},
        {1401, 5, 0.5, 3000, 1500, 150},
        {1402, 24, std::nullopt, 3600, 0, 120},
        {1402, 24, 0.2, 3600, 720, 180},
    };
    for (const Case& c : cases) {
        const std::optional<BuffRecord> boost =
            c.boost ? std::optional(BuffRecord{.bid = 81, .value = *c.boost}) : std::nullopt;
        const std::optional<GatherRates> rates = gatherRates(c.oid, c.speed, boost);
        ASSERT_TRUE(rates) << c.oid;
        EXPECT_DOUBLE_EQ(rates->perHour, c.perHour) << c.oid;
        EXPECT_DOUBLE_EQ(rates->boostPerHour, c.boostPerHour) << c.oid;
        EXPECT_EQ(gatherCount(rates->perSecond, 120, 10000).gathered, c.after120) << c.oid;
    }
    EXPECT_FALSE(gatherRates(1101, 5, std::nullopt)) << "a monster is no isle";
}

TEST(Gathering, WhatIsLeftIsTheIsleLessWhatWasGatheredAndMayRunOut) {
    EXPECT_EQ(gatherCount(5.0 / 6, 120, 1000).left, 900);
    EXPECT_EQ(gatherCount(5.0 / 6, 1200, 1000).left, 0);
    // After 1300 seconds about 1083 are gathered from 1000. What is left goes below 0 instead of
    // stopping there, so callers must expect a negative number.
    EXPECT_LT(gatherCount(5.0 / 6, 1300, 1000).left, 0);
    EXPECT_EQ(gatherCount(5.0 / 6, -30, 1000).gathered, 0) << "a clock behind the start counts none";
}

} // namespace
} // namespace vz::test
