/*
 * Shows toasts on a bare scene and steps the clock to see when they open, when they go and when
 * their callback runs. Toasts are recognised by their z-order among the scene's children, so the
 * count on screen is read from the scene itself and not from Popup.
 */
#include "view/base/Popup.h"

#include "view/ScreenStage.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "view/base/ZOrder.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

struct PopupTest : ScreenStage {
    Scene& scene = show(std::make_unique<Scene>());
    Popup popup{director(), widgets};

    [[nodiscard]] std::vector<Sprite*> toasts() const {
        std::vector<Sprite*> found;
        for (const auto& child : scene.children()) {
            if (child->zOrder() == Z_TOAST) found.push_back(dynamic_cast<Sprite*>(child.get()));
        }
        return found;
    }
};

TEST_F(PopupTest, AToastOpensStaysTwoSecondsAndGoes) {
    popup.showToast("Not enough coins");
    ASSERT_EQ(toasts().size(), 1U);
    Sprite& toast = *toasts()[0];
    EXPECT_EQ(toast.position(), (Vec2{320, director().designSize().height - 200}));
    EXPECT_EQ(toast.scaleY(), 0);
    pilot.wait(0.25);
    EXPECT_EQ(toast.scaleY(), 1);
    popup.showToast("1002");
    // The first toast is now 2.25 seconds old and the second 2 seconds. At 2.45 the first has
    // gone, and at 2.85 the second has too, each having run its own time.
    pilot.wait(2);
    EXPECT_EQ(toasts().size(), 2U) << "the second is drawn over the first; there is no queue";
    pilot.wait(0.2);
    EXPECT_EQ(toasts().size(), 1U);
    pilot.wait(0.4);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(PopupTest, TheExperienceToastCallsBackOnceGoneUnlessItsSceneWentFirst) {
    int done = 0;
    popup.expToast(120, 35, [&] { ++done; });
    ASSERT_EQ(toasts().size(), 1U);
    std::vector<std::string> labels;
    for (const auto& child : toasts()[0]->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) labels.push_back(label->text());
    }
    EXPECT_THAT(labels, testing::ElementsAre("+120", "+35"));
    // The callback must come between 1.3 and 1.5 seconds, when the toast has gone, and not at its
    // start.
    pilot.wait(1.3);
    EXPECT_EQ(done, 0);
    pilot.wait(0.2);
    EXPECT_EQ(done, 1);

    popup.expToast(1, 1, [&] { ++done; });
    // The scene is replaced while the toast is still showing. The count stays at 1 long after the
    // toast would have ended, so the callback is dropped and not merely delayed.
    director().replace(std::make_unique<Scene>());
    pilot.wait(2);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace vz::test
