/*
 * Checks how skeleton text becomes bones, slots and clips, how a pose is computed from them at a
 * given time, and how an atlas text becomes named regions. The pose cases parse one small arm and
 * call compute, which must come before bones, slots or alphas are read. Refused texts are parsed
 * with a recording log, which has to end up with a single line naming the file.
 */
#include "engine/effect/SkeletonPose.h"
#include "engine/effect/SkeletonAtlas.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

struct Recorder {
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

// An arm of two bones of 10 points each on a root, and a fin hung on the hand.
constexpr std::string_view ARM = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}, {"name": "hand", "parent": "arm", "x": 10}],
  "slots": [{"name": "fin", "bone": "hand", "region": "fin", "x": 4, "rotation": 90, "alpha": 0.8}],
  "animations": {
    "sweep": {"bones": {"root": {"rotate": [[0, 0], [1, 90], [2, 180]]}}},
    "grow": {
      "duration": 1,
      "bones": {"root": {"translate": [[0, 0, 0], [1, 0, 10]]}, "arm": {"scale": [[0, 1, 1], [1, 2, 1]]}},
      "slots": {"fin": {"alpha": [[0, 1], [1, 0]]}}
    }
  }
})";

SkeletonData arm() {
    Recorder recorder;
    auto skeleton = SkeletonData::parse(ARM, "monster/arm.json", recorder.log);
    EXPECT_TRUE(skeleton) << testing::PrintToString(recorder.lines);
    return skeleton.value_or(SkeletonData{});
}

TEST(SkeletonPose, AChildBoneFollowsItsParentThroughTheClip) {
    const SkeletonData skeleton = arm();
    struct Case {
        const char* clip;
        double seconds;
        bool loop;
        Vec2 hand;
    };
    const double diagonal = 20 * std::sqrt(0.5);
    // Turning the root by 45 degrees puts the hand, 20 points out, at (14.14, -14.14). Looped, 2.5
    // seconds wraps round the clip's 2 to 0.5; unlooped, 5 is held at the end and -1 at the start.
    // In "grow" at 0.5 the arm's scale of 1.5 stretches only the hand's offset, 10 + 15 = 25,
    // while the root has risen by 5.
    const Case cases[] = {
        {nullptr, 0, false, {20, 0}},
        {"sweep", 0, true, {20, 0}},
        {"sweep", 0.5, true, {diagonal, -diagonal}},
        {"sweep", 1, true, {0, -20}},
        {"sweep", 1.5, true, {-diagonal, -diagonal}},
        {"sweep", 2.5, true, {diagonal, -diagonal}},
        {"sweep", 5, false, {-20, 0}},
        {"sweep", -1, false, {20, 0}},
        {"grow", 0.5, false, {25, 5}},
        {"grow", 1, false, {30, 10}},
    };
    // The one pose serves every case, so compute has to replace all that the case before left in
    // it.
    SkeletonPose pose;
    for (const Case& each : cases) {
        pose.compute(skeleton, each.clip ? skeleton.clip(each.clip) : nullptr, each.seconds, each.loop);
        // Bones keep the order of the file, so 2 is the hand; its transform applied to the origin
        // gives where it stands.
        const Vec2 hand = pose.bones()[2].apply({});
        EXPECT_NEAR(hand.x, each.hand.x, 1e-9) << (each.clip ? each.clip : "rest") << " at " << each.seconds;
        EXPECT_NEAR(hand.y, each.hand.y, 1e-9) << (each.clip ? each.clip : "rest") << " at " << each.seconds;
    }
}

TEST(SkeletonPose, ASlotHangsOnItsBoneAndItsAlphaFollowsTheClip) {
    const SkeletonData skeleton = arm();
    SkeletonPose pose;
    pose.compute(skeleton, nullptr, 0, false);
    EXPECT_DOUBLE_EQ(pose.alphas()[0], 0.8);
    // The fin's middle is 4 points along the hand; turned a quarter clockwise, its own right points down.
    const Vec2 middle = pose.slots()[0].apply({});
    const Vec2 right = pose.slots()[0].apply({1, 0}) - middle;
    EXPECT_NEAR(middle.x, 24, 1e-9);
    EXPECT_NEAR(right.x, 0, 1e-9);
    EXPECT_NEAR(right.y, -1, 1e-9);

    pose.compute(skeleton, skeleton.clip("grow"), 0.25, false);
    // A clip's alpha replaces the slot's own 0.8 and does not multiply it: a quarter of the way
    // from 1 to 0 is 0.75, not 0.6.
    EXPECT_DOUBLE_EQ(pose.alphas()[0], 0.75);
    // The clip states no duration, so the time of its last key is taken.
    EXPECT_EQ(skeleton.clip("sweep")->duration, 2);
    EXPECT_EQ(skeleton.clip("missing"), nullptr);
}

TEST(SkeletonData, ADamagedSkeletonIsOneLineThatNamesIt) {
    // Among these, a bone may not come before its parent, even if the parent follows later in the
    // list. Slots and clips may name only known bones, a slot needs a region, key times may not
    // run backwards, a translate key takes a time and two numbers, and a duration may not be
    // negative.
    const std::string_view damaged[] = {
        R"({"bones": [)",
        R"([1, 2])",
        R"({"bones": []})",
        R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
        R"({"bones": [{"name": "root", "x": "far"}]})",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "tail", "region": "r"}]})",
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}]})",
        R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"tail": {"rotate": [[0, 1]]}}}}})",
        R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [[1, 1], [0, 2]]}}}}})",
        R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"translate": [[0, 1]]}}}}})",
        R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": -1}}})",
    };
    for (const std::string_view text : damaged) {
        Recorder recorder;
        EXPECT_FALSE(SkeletonData::parse(text, "monster/broken.json", recorder.log)) << text;
        ASSERT_EQ(recorder.lines.size(), 1U) << text;
        EXPECT_THAT(recorder.lines[0], HasSubstr("monster/broken.json")) << text;
    }
}

TEST(SkeletonAtlas, ReadsTheTextureBesideItAndEveryRegion) {
    Recorder recorder;
    // Carriage returns, blank lines and spaces around a line are all passed over. The first line
    // names the texture, the others a region with x, y, width and height.
    const auto atlas = SkeletonAtlas::parse("yuguai.png\r\n\nfin 2 4 30 12\n  tail 40 0 8 8  \n",
                                            "monster/yuguai.atlas", recorder.log);
    ASSERT_TRUE(atlas) << testing::PrintToString(recorder.lines);
    EXPECT_EQ(atlas->texture, "monster/yuguai.png");
    EXPECT_EQ(atlas->regions.size(), 2U);
    EXPECT_EQ(atlas->regions.at("fin"), (Rect{2, 4, 30, 12}));
    EXPECT_EQ(atlas->regions.at("tail"), (Rect{40, 0, 8, 8}));

    // Refused are an empty text, a missing number, a height of 0, a name given twice and a word
    // for a number.
    for (const std::string_view text :
         {"", "a.png\nfin 1 2 3", "a.png\nfin 1 2 3 0", "a.png\nfin 0 0 1 1\nfin 0 0 2 2", "a.png\nfin one 2 3 4"}) {
        Recorder broken;
        EXPECT_FALSE(SkeletonAtlas::parse(text, "monster/broken.atlas", broken.log)) << text;
        ASSERT_EQ(broken.lines.size(), 1U) << text;
        EXPECT_THAT(broken.lines[0], HasSubstr("monster/broken.atlas")) << text;
    }
}

} // namespace
} // namespace vz
