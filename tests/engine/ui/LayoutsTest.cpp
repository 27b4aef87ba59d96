/*
 * Loads layouts into live widgets and checks where they stand in a window of a given size. The
 * files come from a map in memory, while the log, director and services come from the stage
 * beneath the fixture. A loaded root is then asked for widgets by path and type, and a wrong
 * question must throw an error that names the file and the path.
 */
#include "engine/ui/Layouts.h"

#include "WidgetStage.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

// The "Panel" style reaches each panel by its kind, so the header turns navy without naming a
// style. "field" is used only where a widget asks for it.
const std::map<std::string, std::string> FILES = {
    {"layout/theme.json", R"({
        "colors": {"navy": "#27466a"},
        "fonts": {"body": "lato/Lato-Regular.ttf"},
        "styles": {
            "Panel": {"fill": "navy"},
            "field": {"font": "body", "size": ["100%-40", 60], "maxLength": 20, "placeholder": 13123}
        }
    })"},
    {"layout/part/header.json", R"({
        "kind": "Panel", "size": ["100%", 120], "anchor": [0, 1],
        "children": [{"kind": "Node", "name": "btn_back", "position": [60, "50%"], "size": [64, 64]}]
    })"},
    {"layout/Scene_Chat.json", R"({
        "children": [
            {"include": "layout/part/header", "name": "node_header", "position": [0, "100%"]},
            {"kind": "ListView", "name": "list_chat", "position": [0, 100], "size": ["100%", "100%-220"], "gap": 8,
             "children": [{"name": "row", "size": ["100%", 50]}, {"name": "row2", "size": [300, 70]}]},
            {"kind": "Panel", "name": "node_footer", "size": ["100%", 100],
             "children": [{"kind": "TextField", "name": "input", "style": "field", "position": ["50%", "50%"]},
                          {"kind": "Text", "name": "txt_hint", "font": "body", "wrap": true, "size": ["100%-40", 0],
                           "text": 13124}]}
        ]
    })"},
};

struct LayoutsTest : WidgetStage {
    Layouts layouts{log, director,
                    [](const std::string& path) -> std::optional<std::string> {
                        const auto found = FILES.find(path);
                        return found == FILES.end() ? std::nullopt : std::optional(found->second);
                    },
                    services};
};

TEST_F(LayoutsTest, AScreenIsFittedToATallWindowWithItsIncludesAndStyles) {
    // The window is sized before the load, because the percentages are worked out against it.
    director.setWindowSize({640, 1136});
    const auto root = layouts.loadScene("layout/Scene_Chat");
    EXPECT_EQ(root->contentSize(), (Size{640, 1136}));

    const auto& header = root->widget<Panel>("node_header");
    // Anchor [0, 1] hangs the header by its top from 100% of the height: 1136 - 120 = 1016.
    EXPECT_EQ(header.worldBox(), (Rect{0, 1016, 640, 120}));
    EXPECT_EQ(header.fill(), (Color3{0x27, 0x46, 0x6a}));
    // Half of the header's 120 points above its lower edge: 1016 + 60 = 1076.
    EXPECT_EQ(root->widget<Node>("node_header/btn_back").worldBox(), (Rect{60, 1076, 64, 64}));

    auto& list = root->widget<ListView>("list_chat");
    // "100%-220" of 1136 is 916.
    EXPECT_EQ(list.contentSize(), (Size{640, 916}));
    ASSERT_EQ(list.itemCount(), 2U);
    // Rows stack down from the list's top at 100 + 916 = 1016, so the first starts at 966 and the
    // second, after the gap of 8, at 888.
    EXPECT_EQ(list.item(0)->worldBox(), (Rect{0, 100 + 916 - 50, 640, 50}));
    EXPECT_EQ(list.item(1)->worldBox(), (Rect{0, 100 + 916 - 50 - 8 - 70, 300, 70}));

    const auto& field = root->widget<TextField>("node_footer/input");
    // The position is the field's middle: the footer's centre (320, 50) less half of 600 by 60
    // gives (20, 20).
    EXPECT_EQ(field.worldBox(), (Rect{20, 20, 600, 60}));
    // A number as text or placeholder is an id that is looked up, and on this stage the words for
    // 13123 are "text 13123".
    EXPECT_EQ(field.placeholder(), "text 13123");
    EXPECT_EQ(field.edit().maxLength(), 20U);
    // The hint lies inside node_footer but is found by its own name, so a path needn't start right
    // below the root.
    const auto& hint = root->widget<TextBox>("txt_hint");
    EXPECT_EQ(hint.text(), "text 13124");
    EXPECT_EQ(hint.boxWidth(), 600);

    // A row keeps the size it was designed at.
    director.setWindowSize({640, 853});
    EXPECT_EQ(layouts.loadNode("layout/part/header")->contentSize(), (Size{640, 120}));
    Node& stretched = list;
    layouts.stretch(stretched);
    // Stretching changes the height by as much as the window differs from 960 points: 853 is 107
    // less, so 916 becomes 809.
    EXPECT_DOUBLE_EQ(stretched.contentSize().height, 916 - (960 - 853.0 * 640 / 640));
}

TEST_F(LayoutsTest, AWrongWidgetNamesTheFileAndThePath) {
    const auto root = layouts.loadScene("layout/Scene_Chat");
    // The lookups are wrapped in functions so that they throw inside the try below and not while
    // the table is built.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { (void)root->widget<Node>("node_header/btn_up"); },
         "layout/Scene_Chat.json: no widget at node_header/btn_up"},
        {[&] { (void)root->widget<TextField>("list_chat"); },
         "layout/Scene_Chat.json: list_chat is a ListView, not a TextField"},
    };
    for (const auto& [ask, message] : cases) {
        try {
            ask();
            // Reached only if the lookup didn't throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << message;
        } catch (const LayoutError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    const auto missing = layouts.loadScene("layout/Scene_Gone");
    // A missing scene still gives a root that can be used, only without children, and the log
    // notes the file.
    EXPECT_TRUE(missing->children().empty());
    EXPECT_THAT(log.missing(), ElementsAre("layout/Scene_Gone.json"));
}

} // namespace
} // namespace vz::test
