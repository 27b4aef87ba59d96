/*
 * A four-picture animation is played on sprites and on a plain node, while whole director frames
 * are run and the texture shown after each is written down. The lists of textures then reveal when
 * pictures change, what a repeat leaves behind and when the next step of a sequence starts.
 */
#include "engine/scene/Stage.h"

#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/effect/Animate.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

struct Animating : Stage {
    // Four frames of 0.1 s, told apart by their textures 1 to 4.
    std::shared_ptr<const Animation> wake =
        std::make_shared<const Animation>(std::vector<Picture>{{.texture = 1, .size = {8, 8}},
                                                               {.texture = 2, .size = {8, 8}},
                                                               {.texture = 3, .size = {16, 8}},
                                                               {.texture = 4, .size = {8, 8}}},
                                          0.1);

    /// The texture shown after each of `frames` frames.
    std::vector<TextureId> watch(const Sprite& sprite, int frames) {
        std::vector<TextureId> shown;
        for (int frame = 0; frame < frames; ++frame) {
            director.frame(FRAME_SECONDS * 3, list);
            // A sprite without a picture is noted as 0, which none of the four frames uses.
            shown.push_back(sprite.picture() ? sprite.picture()->texture : 0);
        }
        return shown;
    }
};

TEST_F(Animating, ASpriteShowsEachFrameForItsDelayAndStartsOverForEver) {
    Scene& world = show();
    auto& splash = world.add<Sprite>();
    splash.run(forever(animate(wake)));
    // The first picture is there as soon as the action is run, before a frame has passed.
    EXPECT_EQ(splash.picture()->texture, 1U);
    // Three frames of the screen are 0.05 s: each picture shows for two of them.
    EXPECT_THAT(watch(splash, 10), ElementsAre(1, 2, 2, 3, 3, 4, 4, 1, 1, 2));
    // The size follows the picture: it was 16 wide during the third one and is back to 8 on the
    // second.
    EXPECT_EQ(splash.contentSize(), (Size{8, 8}));
}

TEST_F(Animating, ARepeatedAnimationEndsOnItsLastFrameAndAnotherNodeOnlyWaits) {
    Scene& world = show();
    auto& fish = world.add<Sprite>();
    bool swum = false;
    fish.run(sequence(repeat(2, animate(wake)), call([&] { swum = true; })));
    auto& plain = world.add<Node>();
    bool waited = false;
    // A plain node has no picture to change, so the animation merely takes up its 0.4 s before the
    // call.
    plain.run(sequence(animate(wake), call([&] { waited = true; })));

    // Two rounds last 0.8 s, which is 16 steps. After step 8 the next round is already on picture
    // 1, but after step 16 nothing follows and picture 4 stays.
    EXPECT_THAT(watch(fish, 16), ElementsAre(1, 2, 2, 3, 3, 4, 4, 1, 1, 2, 2, 3, 3, 4, 4, 4));
    EXPECT_TRUE(swum);
    EXPECT_TRUE(waited);
}

} // namespace
} // namespace vz::test
