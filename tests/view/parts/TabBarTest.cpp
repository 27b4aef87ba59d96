/*
 * Checks that a tab bar keeps one tab chosen, reports each change by index, and plays a sound for
 * taps but not for a choice made in code. The fixture builds three tabs from a small layout of its
 * own and records every reported index. The look and enabled state of the buttons are compared
 * with the bar's own answer after each step.
 */
#include "view/parts/TabBar.h"

#include "view/ScreenStage.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/SceneBase.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

// Three tabs set well apart, so a tap on one cannot land on its neighbour.
constexpr std::string_view TABS = R"({
    "children": [
        {"kind": "Button", "name": "btn_goods", "style": "tab", "position": [100, 800],
         "children": [{"kind": "Text", "name": "txt_goods", "position": ["50%", "50%"], "text": "Goods"}]},
        {"kind": "Button", "name": "btn_fish", "style": "tab", "position": [260, 800],
         "children": [{"kind": "Text", "name": "txt_fish", "position": ["50%", "50%"], "text": "Fish"}]},
        {"kind": "Button", "name": "btn_war", "style": "tab", "position": [420, 800],
         "children": [{"kind": "Text", "name": "txt_war", "position": ["50%", "50%"], "text": "War"}]}
    ]
})";
constexpr Color3 UNCHOSEN{215, 146, 106};

struct TabBarTest : ScreenStage {
    // Serves the layout above for its one path and reads everything else, such as shared styles,
    // from the engine's files.
    Layouts tabLayouts{log, director(),
                       [this](const std::string& path) {
                           return path == "layout/Tabs.json" ? std::optional(std::string(TABS))
                                                             : engine->files().read(path);
                       },
                       widgets};
    SceneBase& scene = show(std::make_unique<SceneBase>(platform));
    LayoutRoot& root = scene.addChild(tabLayouts.loadScene("layout/Tabs"));
    std::vector<std::size_t> chosen;
    // Members are initialised in declaration order: the bar looks its widgets up in root and
    // reports into chosen, so it must stay below both.
    TabBar bar{
        {tab("goods"), tab("fish"), tab("war")}, engine->audio(), [this](std::size_t i) { chosen.push_back(i); }};

    TabBar::Tab tab(const std::string& name) {
        return {root.widget<Button>("btn_" + name), root.widget<TextBox>("txt_" + name)};
    }

    // The chosen tab is the disabled one, with a white label; the others are enabled and in the
    // unchosen colour.
    void expectChosen(std::size_t index) {
        const TabBar::Tab tabs[] = {tab("goods"), tab("fish"), tab("war")};
        for (std::size_t each = 0; each < std::size(tabs); ++each) {
            EXPECT_EQ(tabs[each].button.isEnabled(), each != index) << each;
            EXPECT_EQ(tabs[each].label.color(), each == index ? WHITE : UNCHOSEN) << each;
        }
        EXPECT_EQ(bar.chosen(), index);
    }
};

TEST_F(TabBarTest, OpeningOnATabChoosesItQuietly) {
    bar.choose(1);
    pilot.wait(Pilot::FRAME);
    expectChosen(1);
    EXPECT_THAT(chosen, ElementsAre(1U));
    EXPECT_EQ(effectsPlaying(), 0);
}

TEST_F(TabBarTest, ATapChoosesAnotherTabAndTheChosenOneTakesNoTap) {
    bar.choose(0);
    ASSERT_TRUE(pilot.tap("btn_war"));
    pilot.wait(Pilot::FRAME);
    expectChosen(2);
    EXPECT_GT(effectsPlaying(), 0);

    // The tap finds the chosen button, but being disabled it reports nothing: the record below
    // holds a single 2.
    ASSERT_TRUE(pilot.tap("btn_war"));
    ASSERT_TRUE(pilot.tap("btn_goods"));
    pilot.wait(Pilot::FRAME);
    expectChosen(0);
    EXPECT_THAT(chosen, ElementsAre(0U, 2U, 0U));
}

} // namespace
} // namespace vz::test
