/*
 * Checks the two ways out of a screen that carries the page header: the back button closes it and
 * then runs the given callback, while the back key closes it and leaves the callback unrun. The
 * fixture keeps a plain scene below, so a closed screen shows as a director depth of 1.
 */
#include "view/parts/PageHeader.h"

#include "view/ScreenStage.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/SceneBase.h"

namespace vz::test {
namespace {

struct PageHeaderTest : ScreenStage {
    SceneBase& below = show(std::make_unique<SceneBase>(platform));
    int afterBack = 0;
    TextBox* title = nullptr;

    /// A screen with the game's header over a plain list, as every full screen has it.
    SceneBase& open(std::function<void()> after) {
        auto scene = std::make_unique<SceneBase>(platform);
        auto& root = scene->addChild(layouts.loadScene("layout/Scene_Mail"));
        title = &setUpPageHeader(root, *scene, engine->audio(), "Mail", std::move(after));
        SceneBase& shown = director().push(std::move(scene));
        pilot.wait(Pilot::FRAME);
        return shown;
    }
};

TEST_F(PageHeaderTest, TheBackButtonClosesTheScreenAndThenRunsWhatFollows) {
    SceneBase* screen = nullptr;
    // The callback needs the screen's address, which open() returns only later, so it captures the
    // pointer by reference and reads it when the button is tapped.
    screen = &open([&] {
        EXPECT_TRUE(screen->isClosed());
        ++afterBack;
    });
    EXPECT_EQ(title->text(), "Mail");

    ASSERT_TRUE(pilot.tap("node_header/btn_back"));
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(director().depth(), 1U);
    EXPECT_EQ(afterBack, 1);
    EXPECT_GT(effectsPlaying(), 0);
}

TEST_F(PageHeaderTest, TheBackKeyClosesTheScreenWithoutWhatFollows) {
    open([this] { ++afterBack; });
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(director().depth(), 1U);
    EXPECT_EQ(afterBack, 0);
}

} // namespace
} // namespace vz::test
