#include "view/fish/Fish.h"

#include "engine/effect/Animation.h"
#include "engine/effect/AnimationCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "view/ScreenStage.h"

#include <cmath>

namespace vz::test {
namespace {

struct FishTest : ScreenStage {
    Scene& scene = show(std::make_unique<Scene>());

    /// Where the fish is seen along its path, from the node's first place.
    static double seenAt(Fish& fish) { return fish.position().x + fish.getSprite().position().x; }
};

TEST_F(FishTest, EachFishSwimsWithinItsPathAtAnEvenPaceAndRepeatsEveryRoundTrip) {
    // A round trip of 20 cycles a leg over 80 points: 2 x (16 + 0.64) s, at 5 points a second while it swims.
    constexpr double ROUND_TRIP = 33.28;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        engine->random().seed(seed);
        Fish& fish = scene.addChild(Fish::create(*engine, 3));
        fish.playRandom(20, 80);
        std::vector<double> seen;
        for (int step = 0; step < 160; ++step) {
            seen.push_back(seenAt(fish));
            pilot.wait(0.5);
        }
        for (std::size_t at = 0; at < seen.size(); ++at) {
            EXPECT_GE(seen[at], -80.01) << "seed " << seed;
            EXPECT_LE(seen[at], 0.01) << "seed " << seed;
            if (at > 0) {
                EXPECT_LE(std::abs(seen[at] - seen[at - 1]), 2.51) << "seed " << seed;
            }
        }
        // Past the first, shortened leg the swim goes round and round.
        const double before = seenAt(fish);
        pilot.wait(ROUND_TRIP);
        EXPECT_NEAR(seenAt(fish), before, 0.5) << "seed " << seed;
        fish.removeFromParent();
    }
}

TEST_F(FishTest, FishOfOneKindShareTheirAnimationsAndAnUnknownKindStaysStill) {
    Fish& first = scene.addChild(Fish::create(*engine, 5));
    Fish& second = scene.addChild(Fish::create(*engine, 5));
    first.playRandom(20, 80);
    second.playRandom(20, 80);
    ASSERT_NE(engine->animations().find("fish_swim_5"), nullptr);
    EXPECT_EQ(engine->animations().find("fish_turn_5")->frames().size(), 8U);
    pilot.wait(1);
    EXPECT_TRUE(first.getSprite().picture().has_value());

    expectedErrors = log.errors().size();
    Fish& stranger = scene.addChild(Fish::create(*engine, 99));
    stranger.playRandom(20, 80);
    pilot.wait(1);
    EXPECT_EQ(seenAt(stranger), 0);
    expectedErrors = log.errors().size();
}

} // namespace
} // namespace vz::test
