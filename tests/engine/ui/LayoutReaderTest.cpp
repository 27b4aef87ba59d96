/*
 * Feeds layout JSON from memory to a LayoutReader and checks both the widget specs it returns and
 * the lines it logs. The fixture builds a log and a reader over one map of files, so a test sees
 * the result and the complaints of the same read. The cases cover merged includes and styles, then
 * faulty files, which must give a null result and a single line. The closing test swaps the map
 * for the real resource folder and accepts no log line at all.
 */
#include "engine/ui/LayoutReader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The reader applies "Text" to widgets of that kind without being asked, while "title" and
// "title.big" must be named. A style may build on another: "title.big" takes its font from "title"
// and replaces the size 36 with 48.
const std::map<std::string, std::string> THEME = {
    {"layout/theme.json", R"({
        "colors": {"navy": "#27466a", "parchment": "#f8eed6"},
        "fonts": {"body": "Lato-Regular.ttf", "title": "Vollkorn-Bold.ttf"},
        "styles": {
            "Text": {"font": "body", "fontSize": 22, "textColor": "parchment"},
            "title": {"font": "title", "fontSize": 36},
            "title.big": {"style": "title", "fontSize": 48, "outline": "navy"}
        }
    })"},
};

struct LayoutReaderTest : testing::Test {
    // Starts afresh on each call. The returned reference holds only until the next call, which
    // replaces the reader.
    LayoutReader& reader(std::map<std::string, std::string> more) {
        files = THEME;
        // A merge keeps the entries already there, so a test can add files but can't replace the
        // theme this way.
        files.merge(more);
        lines.clear();
        // The log names a missing file once in its life, so each reader gets a log of its own.
        log = std::make_unique<Log>([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
        // The map is searched when the reader asks, not when it is built. A path that isn't in the
        // map gives nullopt, which the reader reports as "not found".
        made = std::make_unique<LayoutReader>(*log, [this](const std::string& path) -> std::optional<std::string> {
            const auto found = files.find(path);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        });
        return *made;
    }

    std::vector<std::string> lines;
    std::unique_ptr<Log> log;
    std::map<std::string, std::string> files;
    // Declared after the log and the files it is given, so it is destroyed before them.
    std::unique_ptr<LayoutReader> made;
};

TEST_F(LayoutReaderTest, IncludesAndStylesArePutInPlace) {
    const WidgetSpec* root = reader({
                                        {"layout/part/header.json", R"({
            "kind": "Panel", "size": ["100%", 120], "anchor": [0, 1], "fill": "navy",
            "children": [{"kind": "Text", "name": "txt_title", "style": "title.big", "position": ["50%", "50%"]}]
        })"},
                                        {"layout/Scene_Mail.json", R"({
            // Comments are allowed.
            "size": [640, 960],
            "children": [
                {"include": "layout/part/header", "name": "node_header", "position": [0, "100%"],
                 "children": [{"kind": "Button", "name": "btn_back", "position": [60, "100%-60"], "text": 10001}]},
                {"kind": "Text", "name": "txt_hint", "text": "Ahoy", "fontSize": 18}
            ]
        })"},
                                    })
                                 .read("layout/Scene_Mail");
    ASSERT_NE(root, nullptr) << testing::PrintToString(lines);
    // The scene file names no kind, and "Node" is what a widget gets then.
    EXPECT_EQ(root->kind, "Node");
    ASSERT_EQ(root->children.size(), 2U);

    const WidgetSpec& header = root->children[0];
    EXPECT_EQ(header.kind, "Panel");
    // Name and position come from the entry that includes, kind, size and fill from the included
    // file.
    EXPECT_EQ(header.name, "node_header");
    // A Length is a share of the parent and then points: "100%" is {1, 0}, 120 is {0, 120} and
    // "100%-60" is {1, -60}.
    EXPECT_THAT(header.position, ElementsAre(Length{0, 0}, Length{1, 0}));
    EXPECT_THAT(*header.size, ElementsAre(Length{1, 0}, Length{0, 120}));
    EXPECT_EQ(header.fill, (Color3{0x27, 0x46, 0x6a}));
    // Children of both sides are kept, those of the included file first: txt_title, then btn_back.
    ASSERT_EQ(header.children.size(), 2U);

    const WidgetSpec& title = header.children[0];
    // Three layers meet here: the colour from the style of the kind "Text", the font file from
    // "title", and 48 and the outline from "title.big". The closing 2 is written in neither JSON
    // text, so it is a default.
    EXPECT_EQ(title.font, (FontSpec{"Vollkorn-Bold.ttf", 48, {0xf8, 0xee, 0xd6}, Color3{0x27, 0x46, 0x6a}, 2}));
    const WidgetSpec& back = header.children[1];
    EXPECT_EQ(back.kind, "Button");
    EXPECT_THAT(back.position, ElementsAre(Length{0, 60}, Length{1, -60}));
    // A number as text is kept as an id beside an empty string, and a string leaves the id unset,
    // as the hint below shows.
    EXPECT_EQ(back.text, (TextSource{"", 10001}));

    const WidgetSpec& hint = root->children[1];
    EXPECT_EQ(hint.font.file, "Lato-Regular.ttf");
    // The widget's own key beats the style of its kind, which says 22.
    EXPECT_EQ(hint.font.size, 18);
    EXPECT_EQ(hint.text, (TextSource{"Ahoy", std::nullopt}));
    EXPECT_THAT(lines, ElementsAre());
}

TEST_F(LayoutReaderTest, ABadFileCostsOneLineThatNamesItAndWhere) {
    // The place in a message is the path of names down to the widget. A widget without a name on
    // its path is called "the root", even the nameless child with the kind "Gauge". In the
    // "position" case only "half" is blamed, so "50" in quotes passes as a length. A fault inside
    // an include is told with both files, the outer one first.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"name": "panel", "children": [{"name": "btn_up", "colour": "#ffffff"}]}]})",
         R"(layout/Bad.json: panel/btn_up: "colour" is not a key of a layout)"},
        {R"({"children": [{"name": "txt", "kind": "Text", "style": "heading"}]})",
         R"(layout/Bad.json: txt: no style "heading")"},
        {R"({"children": [{"kind": "Gauge"}]})", R"(layout/Bad.json: the root: no widget kind "Gauge")"},
        {R"({"position": ["50", "half"]})", R"(layout/Bad.json: the root: "position" "half" is not a length)"},
        {R"({"color": "#12345"})", R"(layout/Bad.json: the root: "color" "#12345" is neither)"},
        {R"({"children": [{"include": "layout/Bad"}]})", "layout/Bad.json: layout/Bad.json includes itself"},
        {R"({"children": [{"include": "layout/Gone"}]})", "layout/Bad.json: in layout/Gone.json: not found"},
        {R"({"size": [640, 960],)", "layout/Bad.json: [json.exception.parse_error"},
    };
    for (const auto& [file, expected] : cases) {
        LayoutReader& layouts = reader({{"layout/Bad.json", file}});
        EXPECT_EQ(layouts.read("layout/Bad"), nullptr);
        // The path with and without its ending means the same file, and asking again must not add
        // a second line.
        EXPECT_EQ(layouts.read("layout/Bad.json"), nullptr);
        ASSERT_EQ(lines.size(), 1U) << testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr(expected));
    }
    EXPECT_EQ(reader({}).read("layout/None"), nullptr);
    EXPECT_THAT(lines, ElementsAre("layout/None.json: not found"));
}

TEST(ShippedLayouts, TheThemeAndEveryLayoutReadWithoutAWord) {
    std::vector<std::string> lines;
    Log log([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::filesystem::path res = SHIPPED_RES;
    LayoutReader reader(log, [&](const std::string& path) -> std::optional<std::string> {
        // This layout exists only here, so the reader has something to read whatever the folder
        // holds.
        if (path == "layout/Probe.json") return R"({"kind": "Node"})";
        std::ifstream file(res / path, std::ios::binary);
        // A file that can't be opened counts as missing, just as a path absent from the map does
        // in the fixture.
        if (!file) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), {});
    });
    EXPECT_NE(reader.read("layout/Probe"), nullptr);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res / "layout")) {
        // The reader wants paths relative to the resource folder. Forward slashes on every
        // platform keep the comparison with the theme's path true.
        const std::string path = std::filesystem::relative(entry.path(), res).generic_string();
        // The theme holds colours, fonts and styles rather than a widget, so it isn't read as a
        // layout.
        if (entry.path().extension() == ".json" && path != "layout/theme.json") {
            EXPECT_NE(reader.read(path), nullptr);
        }
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

} // namespace
} // namespace vz
