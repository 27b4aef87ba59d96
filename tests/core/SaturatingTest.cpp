/*
 * Sums, differences and products of 64-bit integers must clamp to the nearer end of the range
 * instead of wrapping round.
 */
#include "core/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace vz {
namespace {

TEST(Saturating, SumsAndProductsStopAtTheEndsOfTheRange) {
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t LEAST = std::numeric_limits<std::int64_t>::min();
    static_assert(saturatingAdd(2, 3) == 5 && saturatingSub(2, 3) == -1 && saturatingMul(-2, 3) == -6);
    EXPECT_EQ(saturatingAdd(MOST, 1), MOST);
    EXPECT_EQ(saturatingAdd(LEAST, -1), LEAST);
    EXPECT_EQ(saturatingSub(LEAST, 1), LEAST);
    EXPECT_EQ(saturatingSub(0, LEAST), MOST);
    EXPECT_EQ(saturatingMul(MOST, 100), MOST);
    EXPECT_EQ(saturatingMul(MOST, -2), LEAST);
    // The least value has no positive counterpart: its magnitude is one more than MOST, so the
    // product clamps.
    EXPECT_EQ(saturatingMul(LEAST, -1), MOST);
}

} // namespace
} // namespace vz
