#include "engine/scene/Stage.h"

#include "engine/base/Time.h"

#include "engine/effect/Skeleton.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::HasSubstr;

// A fin of 20 by 10 on a bone 30 points out from a root that turns a quarter clockwise in a second, and back.
constexpr std::string_view FISH = R"({
  "bones": [{"name": "root"}, {"name": "fin", "parent": "root", "x": 30}],
  "slots": [{"name": "fin", "bone": "fin", "region": "fin", "additive": true},
            {"name": "glow", "bone": "root", "region": "glow", "alpha": 0}],
  "animations": {"swim": {"bones": {"root": {"rotate": [[0, 0], [1, 90], [2, 0]]}},
                          "slots": {"glow": {"alpha": [[0, 0], [2, 1]]}}}}
})";

struct Skeletons : Stage {
    std::vector<std::string> lines;
    Log quiet{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};

    static std::shared_ptr<const SkeletonModel> model() {
        Log log;
        auto model = std::make_shared<SkeletonModel>();
        model->path = "monster/fish.json";
        model->data = SkeletonData::parse(FISH, model->path, log).value();
        model->pictures = {Picture{3, 0, 0, 1, 0.5F, {20, 10}, {0, 0, 20, 10}}, std::nullopt};
        return model;
    }

    /// The middle of the fin's quad as last drawn.
    [[nodiscard]] Vec2 fin() const {
        const auto& corners = list.vertices();
        return {(corners[0].x + corners[2].x) / 2.0, (corners[0].y + corners[2].y) / 2.0};
    }
};

TEST_F(Skeletons, ASkeletonDrawsItsSlotsWhereThePlayingClipPutsTheirBones) {
    Scene& world = show();
    auto& fish = world.add<Skeleton>(model(), quiet);
    fish.setPosition({100, 200});
    fish.play("swim");
    director.frame(0, list);
    ASSERT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(list.batches()[0].state, (DrawState{3, 0, Blend::additive}));
    EXPECT_NEAR(fin().x, 130, 1e-3);
    EXPECT_NEAR(fin().y, 200, 1e-3);
    for (int frame = 0; frame < 60; ++frame) director.frame(FRAME_SECONDS, list);
    EXPECT_NEAR(fin().x, 100, 1e-3);
    EXPECT_NEAR(fin().y, 170, 1e-3);
    EXPECT_TRUE(fish.isPlaying());

    // Round its loop it comes back to the start; mirrored, the fin points the other way.
    for (int frame = 0; frame < 60; ++frame) director.frame(FRAME_SECONDS, list);
    EXPECT_NEAR(fin().x, 130, 1e-3);
    fish.setFlipped(true, false);
    director.frame(0, list);
    EXPECT_NEAR(fin().x, 70, 1e-3);
    EXPECT_NEAR(fin().y, 200, 1e-3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Skeletons, AClipThatRunsOnceHoldsItsLastPose) {
    Scene& world = show();
    auto& fish = world.add<Skeleton>(model(), quiet);
    fish.play("swim", false);
    for (int frame = 0; frame < 150; ++frame) director.frame(FRAME_SECONDS, list);
    EXPECT_FALSE(fish.isPlaying());
    EXPECT_NEAR(fin().x, 30, 1e-3);
    // The glow's alpha has reached 1 now, but the slot has no picture: still one quad.
    EXPECT_EQ(list.vertices().size(), 4U);
}

TEST_F(Skeletons, AMissingClipIsOneLineThatNamesTheFileAndTheRestPoseStays) {
    Scene& world = show();
    auto& fish = world.add<Skeleton>(model(), quiet);
    fish.play("dance");
    fish.play("dance");
    director.frame(1, list);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_THAT(lines[0], HasSubstr("monster/fish.json"));
    EXPECT_THAT(lines[0], HasSubstr("dance"));
    EXPECT_EQ(fish.clip(), "");
    EXPECT_NEAR(fin().x, 30, 1e-3);

    auto& nothing = world.add<Skeleton>(nullptr, quiet);
    nothing.play("swim");
    director.frame(1, list);
    EXPECT_EQ(list.vertices().size(), 4U);
}

} // namespace
} // namespace vz::test
