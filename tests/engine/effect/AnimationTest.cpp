#include "engine/effect/AnimationCache.h"

#include "engine/base/Time.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

// Twelve frames of 0.04 s, told apart by their textures.
Animation coin() {
    std::vector<Picture> frames;
    for (TextureId frame = 1; frame <= 12; ++frame) frames.push_back({.texture = frame});
    return {std::move(frames), 0.04};
}

TEST(AnimationCache, AnAnimationIsBuiltOnceAndIsTheSameObjectTheSecondTime) {
    AnimationCache cache;
    int builds = 0;
    const auto build = [&] {
        ++builds;
        return coin();
    };
    EXPECT_EQ(cache.find("effect_gold"), nullptr);
    const auto first = cache.obtain("effect_gold", build);
    const auto second = cache.obtain("effect_gold", build);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(cache.find("effect_gold").get(), first.get());
    EXPECT_EQ(builds, 1);
    EXPECT_NE(cache.obtain("effect_exp", build).get(), first.get());
    EXPECT_EQ(builds, 2);
}

TEST(Animation, ShowsEachFrameForItsDelay) {
    const Animation animation = coin();
    EXPECT_DOUBLE_EQ(animation.duration(), 0.48);
    struct Case {
        double fraction;
        std::size_t frame;
    };
    for (const Case each : {Case{0, 0}, {0.5 / 12, 0}, {1.0 / 12, 1}, {0.5, 6}, {11.5 / 12, 11}, {1, 11}, {-1, 0}}) {
        EXPECT_EQ(animation.frameAt(each.fraction), each.frame) << each.fraction;
    }
    // Twelve steps of a frame each land on the next frame every time, though they do not sum exactly.
    double seconds = 0;
    for (std::size_t step = 0; step < 12; ++step, seconds += 0.04) {
        EXPECT_EQ(animation.frameAt(seconds / animation.duration()), step);
    }
}

} // namespace
} // namespace vz
