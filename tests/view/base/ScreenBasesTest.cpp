/*
 * Checks how popups, modal layers and screens close or block input. Popups and screens write to a
 * shared diary when their back handler runs, so the tests can read off which one reacted, how
 * often and in what order. A tap on the dim and the back key both end in that handler. Layers go
 * on the running scene through Layer::addSelf, and a frame passes before input is sent.
 */
#include "view/base/ModalLayer.h"
#include "view/base/PopupLayer.h"
#include "view/base/SceneBase.h"

#include "view/ScreenStage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A popup with a box of content in the middle that takes its own touches, and a diary of what closed.
class Note : public PopupLayer {
public:
    Note(std::vector<std::string>& diary, std::string name) : diary_(diary), name_(std::move(name)) {
        auto& box = add<Node>();
        box.setContentSize({200, 200});
        box.setPosition({220, 468});
        // The box claims and swallows just the touches that hit it, so a tap on the content never
        // reaches the popup's own listener and does not close it.
        box.addTouchListener(
            {.began = [&box](const Touch& touch) { return box.hits(touch.location); }, .swallows = true});
    }
    // The entry is written first, because removing the popup from its parent may destroy it, and
    // the diary reference with it.
    void onKeyBack() override {
        diary_.push_back(name_);
        removeFromParent();
    }

private:
    std::vector<std::string>& diary_;
    std::string name_;
};

class Screen : public SceneBase {
public:
    Screen(Platform platform, std::vector<std::string>& diary) : SceneBase(platform), diary_(diary) {}
    void onKeyBack() override {
        diary_.emplace_back("screen");
        close();
    }

private:
    std::vector<std::string>& diary_;
};

struct ScreenBasesTest : ScreenStage {
    std::vector<std::string> diary;
    Screen& root = show(std::make_unique<Screen>(platform, diary));

    Note& note(std::string name) {
        auto* shown = Layer::addSelf(director(), std::make_unique<Note>(diary, std::move(name)));
        pilot.wait(Pilot::FRAME);
        return *shown;
    }
};

TEST_F(ScreenBasesTest, APopupClosesOnATapOnTheDimThatEndsWithinTenPoints) {
    struct Case {
        const char* what;
        std::initializer_list<Vec2> path;
        bool closes;
    };
    // A lift at (106, 108) is 6 and 8 points away, exactly 10, and closes the popup. Going 20
    // points out cancels the tap even though the finger comes back to its start.
    const Case cases[] = {
        {"a tap", {{100, 100}}, true},
        {"lifted 10 points away", {{100, 100}, {106, 108}}, true},
        {"lifted 11 points away", {{100, 100}, {111, 100}}, false},
        {"dragged 20 points and back", {{100, 100}, {120, 100}, {100, 100}}, false},
        {"on its content", {{320, 568}}, false},
    };
    for (const Case& each : cases) {
        diary.clear();
        Note& shown = note("note");
        touch(each.path);
        EXPECT_EQ(diary.size(), each.closes ? 1U : 0U) << each.what;
        // A popup that stayed open would lie under the next case's popup. One that closed has
        // already removed itself, so its reference must not be used again.
        if (!each.closes) shown.removeFromParent();
    }
}

TEST_F(ScreenBasesTest, TheBackKeyClosesTheTopLayerThenTheScreen) {
    director().push(std::make_unique<Screen>(platform, diary));
    pilot.wait(Pilot::FRAME);
    note("first");
    note("second");
    auto& plain = Layer::addSelf(director(), std::make_unique<Layer>())->add<Node>();
    plain.setName("plain");
    // Four presses leave three entries because the first closes the plain layer, which keeps no
    // diary. The others take the second note, the first note and the pushed screen. The root would
    // also write an entry if a press reached it.
    for (int press = 0; press < 4; ++press) pilot.press(Key::back);
    EXPECT_THAT(diary, ElementsAre("second", "first", "screen"));
    EXPECT_EQ(director().runningScene(), &root);
}

TEST_F(ScreenBasesTest, TheLastScreenWithoutItsOwnRuleIsPopped) {
    director().push(std::make_unique<SceneBase>(platform));
    pilot.wait(Pilot::FRAME);
    pilot.press(Key::back);
    EXPECT_EQ(director().runningScene(), &root);
}

TEST_F(ScreenBasesTest, AModalLayerWithoutAColourBlocksEveryTouchBeneath) {
    int heard = 0;
    auto& beneath = root.add<Node>();
    beneath.setContentSize({640, 1136});
    beneath.addTouchListener({.began = [&](const Touch&) { return ++heard, true; }});
    auto* modal = Layer::addSelf(director(), std::make_unique<ModalLayer>());
    pilot.wait(Pilot::FRAME);
    // Without a colour the layer adds no child to draw, yet it still has to stop the touch. The
    // same tap after its removal shows that the node beneath could hear it all along.
    EXPECT_THAT(modal->children(), IsEmpty());
    pilot.tap(Vec2{320, 568});
    EXPECT_EQ(heard, 0);
    modal->removeFromParent();
    pilot.tap(Vec2{320, 568});
    EXPECT_EQ(heard, 1);
}

struct OnIos : ScreenBasesTest {
    // This body runs after the fixture's members are built, so root was still made with the
    // earlier platform. The test therefore pushes a screen of its own that is given the iPhone
    // platform.
    OnIos() { platform = Platform::iphone; }
};

TEST_F(OnIos, NoScreenHearsTheBackKey) {
    auto& top = director().push(std::make_unique<Screen>(Platform::iphone, diary));
    pilot.wait(Pilot::FRAME);
    pilot.press(Key::back);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(director().runningScene(), &top);
}

} // namespace
} // namespace vz::test
