/*
 * Drives buttons, progress bars and text fields inside a running scene and checks what a player
 * would see. Touches enter through the director's input and reach a widget by where it lies. Most
 * layout checks follow a draw, so that sizes and positions are settled before they are read.
 * Picture sizes come from the stage's own table, which lets the expected numbers be worked out by
 * hand.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"

#include "WidgetStage.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

struct Widgets : WidgetStage {
    Scene& scene = show();

    Button& button() {
        Button& made = scene.add<Button>(services);
        made.setPictures("button/btn_green.png", "button/btn_gray.png");
        made.setPosition({100, 100});
        return made;
    }

    // Sends one finger down at the first point, through a move to each point, and up at the last.
    // The first point thus also gets a move of no distance. The path must hold at least one point,
    // because both ends are read unchecked.
    void touch(std::initializer_list<Vec2> path) {
        Input& input = director.input();
        input.touchBegan(0, *path.begin());
        for (const Vec2 point : path) input.touchMoved(0, point);
        input.touchEnded(0, *std::prev(path.end()));
    }
};

TEST_F(Widgets, AButtonClicksOnceATapNotWhenDraggedOffOrDisabled) {
    Button& up = button();
    EXPECT_EQ(up.contentSize(), (Size{200, 76}));
    int clicks = 0;
    std::vector<std::string> shown;
    up.onClick([&] { ++clicks; });
    // Notes the picture at each change of the press, so one tap gives two entries: the second
    // picture while held, then the first again.
    up.onPressChanged([&](bool) { shown.push_back(up.picture()); });
    up.pressRules().moveLimit = 10;

    touch({{150, 130}});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(shown, ElementsAre("button/btn_gray.png", "button/btn_green.png"));
    // The finger moves 11, past the limit of 10, so letting go gives no click.
    touch({{150, 130}, {150, 141}});
    EXPECT_EQ(clicks, 1);
    up.setEnabled(false);
    touch({{150, 130}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(up.picture(), "button/btn_green.png");

    // The button takes the touch from whatever lies beneath it.
    int beneath = 0;
    // The listener takes each touch it is offered. A count of 1 after two touches means that only
    // the one at 500, 500 got this far.
    scene.addTouchListener({.began = [&](const Touch&) { return ++beneath > 0; }});
    up.setEnabled(true);
    touch({{150, 130}});
    touch({{500, 500}});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(beneath, 1);
}

TEST_F(Widgets, AButtonMayRemoveItselfAndItsScreenWhenClicked) {
    Button& close = button();
    int clicks = 0;
    // The handler removes the button and closes its scene while the button's own click is still
    // being handled, so the click must survive losing both. After a frame, the second tap finds
    // nothing to click.
    close.onClick([&] {
        ++clicks;
        close.removeFromParent();
        scene.close();
    });
    touch({{150, 130}});
    director.frame(FRAME_SECONDS, list);
    touch({{150, 130}});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(director.runningScene(), nullptr);
}

TEST_F(Widgets, AButtonTitleShrinksToFitButNotBelowTheLeastSize) {
    Button& wide = button();
    wide.setTitle("Upgrade", BODY);
    director.draw(list);
    ASSERT_NE(wide.title(), nullptr);
    EXPECT_EQ(wide.title()->fontSize(), BODY.size);
    EXPECT_EQ(wide.title()->worldBox().center(), wide.worldBox().center());

    // Without a font argument the title keeps BODY, which stays the size to shrink from; the short
    // title below returns to it.
    wide.setTitle("Upgrade every building of the castle at once");
    director.draw(list);
    EXPECT_LT(wide.title()->fontSize(), BODY.size);
    EXPECT_GE(wide.title()->fontSize(), TextBox::LEAST_SIZE);
    wide.setTitle("Buy");
    EXPECT_EQ(wide.title()->fontSize(), BODY.size);

    // A press look that darkens the button darkens its title with it.
    wide.setColor({200, 200, 200});
    EXPECT_EQ(wide.title()->color(), (Color3{200, 200, 200}));
}

TEST_F(Widgets, AProgressBarFillsToItsPercentAndAMissingPictureIsOneLine) {
    auto& bar = scene.add<ProgressBar>(services);
    bar.setPictures("ui/bar_bg.png", "ui/bar_green.png", NineSlice::Insets{13, 13, 13, 13});
    bar.setContentSize({400, 28});
    bar.setPercent(30);
    director.draw(list);
    EXPECT_EQ(bar.children()[0]->contentSize(), (Size{400, 28}));
    // The second child is the filled part: 30 percent of 400 is 120.
    EXPECT_EQ(bar.children()[1]->contentSize(), (Size{120, 28}));
    bar.setPercent(140);
    EXPECT_EQ(bar.percent(), 100);

    auto& other = scene.add<ProgressBar>(services);
    other.setPictures("ui/bar_bg.png", "ui/bar_gone.png");
    // The same missing picture is set twice, yet its name may stand in the log once.
    other.setPictures("ui/bar_bg.png", "ui/bar_gone.png");
    director.draw(list);
    EXPECT_THAT(log.missing(), ElementsAre("ui/bar_gone.png"));
}

TEST_F(Widgets, ATextFieldKeepsItsCaretInViewAndShowsItOnlyWhileEditing) {
    auto& field = scene.add<TextField>(focus);
    field.setFont(fonts, BODY);
    field.setContentSize({300, 60});
    field.setPlaceholder("Say something");
    const auto caret = [&]() -> const Node& { return *field.children().back(); };
    director.draw(list);
    EXPECT_FALSE(caret().isVisible());

    touch({{150, 30}});
    focus.target()->insertText("A long line that the field cannot show whole");
    director.draw(list);
    EXPECT_TRUE(caret().isVisible());
    // Text wider than the field pushes the caret to the right edge less the padding, and the text
    // box slides left past 0 to follow it.
    EXPECT_NEAR(caret().position().x, 300 - TextField::PADDING, 1e-9);
    const TextBox& shown = dynamic_cast<const TextBox&>(*field.children().front());
    EXPECT_LT(shown.worldBox().x, 0);
    EXPECT_NEAR(shown.worldBox().right(), 300 - TextField::PADDING, 2);

    focus.target()->editKey(EditKey::home);
    director.draw(list);
    EXPECT_EQ(caret().position().x, TextField::PADDING);
    field.stopEditing();
    director.draw(list);
    EXPECT_FALSE(caret().isVisible());
}

} // namespace
} // namespace vz::test
