/*
 * Checks the pilot's line protocol against a real engine drawn offscreen, with a scene of one
 * button and its label. The fixture builds engine, scene and pilot in that order, and each test
 * sends JSON lines through the pilot and reads the JSON replies. Taps are checked twice over, by
 * the reply and by the count that the button's touch listener keeps.
 */
#include "Pilot.h"

#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/text/FontLibrary.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

namespace vz {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// A screen with a labelled button that counts its taps.
class Counter : public Scene {
public:
    explicit Counter(FontLibrary& fonts) {
        setName("counter");
        auto& button = add<Node>();
        button.setName("btn_count");
        button.setContentSize({200, 100});
        button.setPosition({100, 100});
        // Only a touch that begins inside the box, x 100 to 300 and y 100 to 200, is claimed and
        // so counted when it ends.
        button.addTouchListener(
            {.began = [&button](const Touch& touch) { return button.worldBox().contains(touch.location); },
             .ended = [this](const Touch&) { ++taps; },
             .swallows = true});
        auto& label = button.add<Label>(fonts, "fonts/Lato-Regular.ttf", 24, "Count");
        label.setName("txt_count");
    }
    int taps = 0;
};

class PilotTest : public testing::Test {
protected:
    // The SDL drivers must be set before the engine is created, or it could look for a real
    // display and sound device.
    PilotTest() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        engine = Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {320, 480}, .vsync = false}}, error);
        if (!engine) throw std::runtime_error(error);
        counter = &engine->director().replace(std::make_unique<Counter>(engine->fonts()));
        pilot.emplace(*engine, Pilot::Hooks{});
        engine->tick(Pilot::FRAME);
    }

    // Refusals must be JSON too, as parse throws on anything else.
    json ask(std::string_view line) { return json::parse(pilot->handle(line)); }

    // Members go in reverse order: the pilot before its engine, the engine before the log and
    // folder it was given.
    ScratchFolder folder;
    Log log;
    std::unique_ptr<Engine> engine;
    Counter* counter = nullptr;
    std::optional<Pilot> pilot;
};

TEST_F(PilotTest, TapsAWidgetByTheEndOfItsPathThroughTheTouchPath) {
    EXPECT_EQ(ask(R"({"do":"tap","widget":"btn_count"})"), json::parse(R"({"ok":true})"));
    EXPECT_EQ(ask(R"({"do":"tap","widget":"counter/btn_count"})")["ok"], true);
    EXPECT_EQ(ask(R"({"do":"tap","at":[150,150]})")["ok"], true);
    // This point lies outside the 320 by 480 window: the reply is still ok, but the count stays at
    // 3 after four taps.
    EXPECT_EQ(ask(R"({"do":"tap","at":[500,500]})")["ok"], true);
    EXPECT_EQ(counter->taps, 3);
    // A path's end matches by whole names, so "count" does not find "btn_count".
    EXPECT_EQ(ask(R"({"do":"tap","widget":"count"})")["ok"], false);
}

TEST_F(PilotTest, DescribesWhatIsShown) {
    const json tree = ask(R"({"do":"tree"})");
    EXPECT_EQ(tree["scene"], "Counter");
    std::vector<std::string> paths;
    for (const auto& node : tree["nodes"]) paths.push_back(node["path"]);
    // Parents come before their children; the indices below rely on it.
    EXPECT_THAT(paths, ElementsAre("counter", "counter/btn_count", "counter/btn_count/txt_count"));
    EXPECT_EQ(tree["nodes"][1]["rect"], json::parse("[100,100,200,100]"));
    EXPECT_EQ(tree["nodes"][2]["text"], "Count");
    EXPECT_EQ(tree["nodes"][2]["color"], json::parse("[255,255,255]"));
}

TEST_F(PilotTest, SavesFramesCountsAndRefusesWhatItCannotDo) {
    const std::string shot = (folder / "shot.png").string();
    // The path is spliced in unescaped, so it must hold no quotes or backslashes.
    EXPECT_EQ(ask(R"({"do":"shot","file":")" + shot + R"("})")["ok"], true);
    EXPECT_TRUE(std::filesystem::exists(shot));
    const json stats = ask(R"({"do":"stats"})");
    EXPECT_EQ(stats["nodes"], 3);
    EXPECT_EQ(stats["errors"], 0);
    EXPECT_GE(stats["draw_calls"].get<int>(), 1);
    // The scene has no text field to type into, and the pilot was given no tileOnScreen hook.
    for (const char* line : {R"({"do":"fly"})", "not json", R"({"do":"type","text":"Ahoy"})",
                             R"({"do":"key","key":"menu"})", R"({"do":"tap","tile":[405,371]})"}) {
        const json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

} // namespace
} // namespace vz
