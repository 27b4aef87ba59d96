/*
 * Checks which native calls EditBox_android makes, in what order, and how it reacts to keyboard
 * events. FakeBridge stands between the box and the system: it writes each static call down as a
 * line and keeps the callback that came with it, so that a test can play the system's part. The
 * fixture runs a real offscreen engine, because the box needs a running scene to appear on and
 * real touches to react to. Scene changes are followed by a tick of zero seconds before their
 * effect is checked.
 */
#include "utils/EditBox_android.h"

#include "engine/Engine.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextFocus.h"
#include "utils/NativeBridge.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The native side as a diary: each call as "method arguments", boxes numbered from 1, and the last box's events.
class FakeBridge : public NativeBridge {
public:
    void deliver() override {}

    /// What the system box says when its keyboard opens or closes.
    void event(std::string_view name) const { events_.handler(name); }

    std::vector<std::string> calls;
    // Differs from the texts that the tests set, so a getText that returns it must have asked the
    // native side and not a copy kept in the box.
    std::string text = "Ahoy";

protected:
    NativeResult callStatic(std::string_view className, std::string_view method, std::vector<NativeArgument> arguments,
                            NativeResultKind, Subscription*) override {
        EXPECT_EQ(className, EditBox_android::NATIVE_CLASS);
        std::string line(method);
        for (auto& argument : arguments) {
            // The latest callback wins: once a second box is created, event() speaks to that one.
            // Before the first create there is no handler to call.
            if (auto* callback = std::get_if<NativeCallback>(&argument)) events_ = *callback;
            std::visit([&line](const auto& value) { line += " " + show(value); }, argument);
        }
        calls.push_back(line);
        // The number returned here is the handle that the box passes back as first argument of its
        // later calls. It only counts up, so a box made again after a removal is told apart as 2.
        if (method == "create") return {true, {}, ++boxes_};
        return {true, method == "getText" ? text : std::string(), 0};
    }

private:
    // std::visit needs an overload for whichever type the argument holds. Texts get quotes, so
    // that an empty one still shows up in the line as "".
    static std::string show(const std::string& value) { return '"' + value + '"'; }
    static std::string show(int value) { return std::to_string(value); }
    // The g format drops trailing zeros: 200.0 is written as 200, while 0.5 stays 0.5.
    static std::string show(float value) { return fmt::format("{:g}", value); }
    static std::string show(const NativeCallback&) { return "events"; }

    int boxes_ = 0;
    NativeCallback events_;
};

/// A chat screen's message box of 400 by 60 points at (100, 100), in a window of half the design's pixels.
class EditBoxTest : public testing::Test {
protected:
    EditBoxTest() {
        scene = &director().replace(std::make_unique<Scene>());
        engine->tick(0);
    }

    // Static, since it runs while the fixture's members are still being set up. The video driver
    // has to be chosen before the engine opens its window, and the exception stops the test before
    // a null engine is used.
    static std::unique_ptr<Engine> start(Log& log, const ScratchFolder& folder) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        auto engine =
            Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {320, 480}, .vsync = false}}, error);
        if (!engine) throw std::runtime_error(error);
        return engine;
    }

    // The box comes back without a parent, so a test can change its settings before show() puts it
    // on the scene.
    std::unique_ptr<EditBox_android> field() {
        auto box = std::make_unique<EditBox_android>(widgets, bridge, engine->window(), Size{400, 60}, "");
        box->setPosition({100, 100});
        return box;
    }

    EditBox_android& show(std::unique_ptr<EditBox_android> box) { return scene->addChild(std::move(box)); }

    // Feeds one finger straight into the engine with no tick between the phases, so the box has to
    // react as the touches arrive.
    void swipe(Vec2 from, Vec2 to) {
        using Phase = input::Touch::Phase;
        engine->feed(input::Touch{Phase::began, 0, from});
        engine->feed(input::Touch{Phase::moved, 0, to});
        engine->feed(input::Touch{Phase::ended, 0, to});
    }

    Director& director() { return engine->director(); }

    // Members are set up from top to bottom: start() uses the folder and the log, and the widgets
    // take the fonts and the text focus from the finished engine.
    ScratchFolder folder;
    Log log;
    std::unique_ptr<Engine> engine = EditBoxTest::start(log, folder);
    Scene* scene = nullptr;
    FakeBridge bridge;
    WidgetServices widgets{engine->fonts(), engine->textFocus(), [](const std::string&) { return std::nullopt; },
                           [](int id) { return std::to_string(id); }};
};

TEST_F(EditBoxTest, TheSystemBoxIsMadeWithTheKeptSettingsAndPlacedInPixels) {
    ASSERT_EQ(engine->window().pixelSize(), (Size{320, 480}));
    auto made = field();
    made->setFontSize(30);
    made->setPlaceHolder("Say something");
    made->setText("pending");
    // Off the scene there is no system box to ask, so the text reads as empty and the settings are
    // only kept.
    EXPECT_EQ(made->getText(), "");
    EXPECT_THAT(bridge.calls, IsEmpty());
    EditBox_android& box = show(std::move(made));
    // The rectangle is in window pixels, measured from the top. With a scale of 0.5 the design is
    // 960 points high, so the box's upper edge at 100 + 60 lies 800 points below the top, which
    // makes 400 pixels; 100 becomes 50, and 400 by 60 becomes 200 by 30.
    EXPECT_THAT(bridge.calls, ElementsAre("create events", "setFont 1 \"\" 30", "setPlaceholder 1 \"Say something\"",
                                          "setText 1 \"pending\"", "setRect 1 50 400 200 30 0.5"));
    EXPECT_EQ(box.getText(), "Ahoy");
    box.setText("");
    EXPECT_EQ(bridge.calls.back(), "setText 1 \"\"");
}

TEST_F(EditBoxTest, WithTheKeyboardOpenASwipeClosesItAndATapDoesNot) {
    show(field());
    bridge.calls.clear();
    swipe({320, 500}, {320, 530});
    EXPECT_THAT(bridge.calls, IsEmpty()) << "a closed keyboard lets touches pass";

    bridge.event("begin");
    // 6 points across and 8 up make exactly 10 in a straight line, which still has to count as a
    // tap.
    swipe({320, 500}, {326, 508});
    EXPECT_THAT(bridge.calls, IsEmpty()) << "a tap within 10 points";
    swipe({320, 500}, {320, 530});
    EXPECT_THAT(bridge.calls, ElementsAre("closeKeyboard 1"));
    swipe({320, 500}, {320, 530});
    EXPECT_THAT(bridge.calls, ElementsAre("closeKeyboard 1")) << "closed once";

    // Here the system shuts the keyboard itself. The box has to take note of that, or the swipe
    // would add a second closeKeyboard call.
    bridge.event("begin");
    bridge.event("ended");
    swipe({320, 500}, {320, 530});
    EXPECT_EQ(bridge.calls.size(), 1U);
}

TEST_F(EditBoxTest, LeavingTheScreenRemovesTheBoxAndComingBackMakesAnEmptyOne) {
    auto made = field();
    made->setText("once");
    EditBox_android& box = show(std::move(made));
    bridge.event("begin");
    director().push(std::make_unique<Scene>());
    engine->tick(0);
    EXPECT_EQ(bridge.calls.back(), "remove 1");
    EXPECT_FALSE(box.isKeyboardOpen());
    director().pop();
    engine->tick(0);
    // The text was handed to box 1 and is not sent again to its successor, although the other
    // setup runs anew and ends with setRect.
    EXPECT_EQ(std::ranges::count(bridge.calls, std::string("setText 2 \"once\"")), 0);
    EXPECT_EQ(bridge.calls.back(), "setRect 2 50 400 200 30 0.5");
}

} // namespace
} // namespace vz
