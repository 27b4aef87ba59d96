/*
 * Easing curves are called directly with fractions of the time from 0 to 1, to check their ends,
 * their symmetry and their overshoot.
 */
#include "engine/action/Easing.h"

#include <gtest/gtest.h>

#include <utility>

namespace vz {
namespace {

TEST(Easing, EveryOneStartsAtZeroEndsAtOneAndMovesOnTheWay) {
    const std::pair<const char*, Easing> easings[] = {
        {"linear", ease::linear},         {"sineIn", ease::sineIn},         {"sineOut", ease::sineOut},
        {"sineInOut", ease::sineInOut},   {"quadIn", ease::quadIn},         {"quadOut", ease::quadOut},
        {"quadInOut", ease::quadInOut},   {"cubicIn", ease::cubicIn},       {"cubicOut", ease::cubicOut},
        {"cubicInOut", ease::cubicInOut}, {"backIn", ease::backIn},         {"backOut", ease::backOut},
        {"elasticIn", ease::elasticIn},   {"elasticOut", ease::elasticOut}, {"bounceOut", ease::bounceOut}};
    // The name is printed on failure, since the functions cannot be told apart in the output.
    for (const auto& [name, easing] : easings) {
        EXPECT_NEAR(easing(0), 0, 1e-9) << name;
        EXPECT_NEAR(easing(1), 1, 1e-9) << name;
        // Catches a curve that stays at zero and jumps at the end, which the two checks above
        // would accept.
        EXPECT_NE(easing(0.5), 0) << name;
    }
}

TEST(Easing, InAndOutMirrorEachOtherAndInOutMeetsHalfWay) {
    for (const double t : {0.1, 0.3, 0.7}) {
        // For t = 0.3, quadIn(0.7) is 0.49, so quadOut(0.3) has to be 0.51.
        EXPECT_NEAR(ease::quadOut(t), 1 - ease::quadIn(1 - t), 1e-12);
        EXPECT_NEAR(ease::backOut(t), 1 - ease::backIn(1 - t), 1e-12);
    }
    EXPECT_NEAR(ease::cubicInOut(0.5), 0.5, 1e-12);
    EXPECT_NEAR(ease::sineInOut(0.5), 0.5, 1e-12);
}

// Results outside 0 to 1 are intended here, so a clamp on the eased value would spoil these
// curves.
TEST(Easing, BackAndElasticOvershoot) {
    EXPECT_LT(ease::backIn(0.2), 0);
    EXPECT_GT(ease::backOut(0.8), 1);
    EXPECT_GT(ease::elasticOut(0.1), 1);
}

} // namespace
} // namespace vz
