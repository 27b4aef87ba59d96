#include "engine/Engine.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "utils/EditBox_android.h"
#include "utils/android/JavaVm.h"
#include "utils/android/JniBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vz {
namespace {

/// The chat screens' message field over a system box on the Java side, in a window of half the design's pixels.
class EditBoxJniTest : public testing::Test {
protected:
    EditBoxJniTest() {
        scene = &engine->director().replace(std::make_unique<Scene>());
        engine->tick(0);
        // Reading the notes also empties them. The Java VM outlives a single test, so whatever an
        // earlier one left behind is thrown away here.
        notes();
    }

    static std::unique_ptr<Engine> start(Log& log, const ScratchFolder& folder) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        auto made =
            Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {320, 480}, .vsync = false}}, error);
        if (!made) throw std::runtime_error(error);
        return made;
    }

    std::string notes() { return bridge.call("com/tulmo/vazeroz/Probe", "notes", {}, NativeResultKind::text).text; }
    void type(const std::string& text) {
        bridge.call(EditBox_android::NATIVE_CLASS, "type", {text}, NativeResultKind::none);
    }
    void swipe(Vec2 from, Vec2 to) {
        using Phase = input::Touch::Phase;
        engine->feed(input::Touch{Phase::began, 0, from});
        engine->feed(input::Touch{Phase::moved, 0, to});
        engine->feed(input::Touch{Phase::ended, 0, to});
    }

    ScratchFolder folder;
    Log log;
    // The log and the folder above have to exist before this line, and the widgets below draw on
    // the engine.
    std::unique_ptr<Engine> engine = start(log, folder);
    Scene* scene = nullptr;
    JniBridge bridge{log, javaVm()};
    WidgetServices widgets{engine->fonts(), engine->textFocus(), [](const std::string&) { return std::nullopt; },
                           [](int id) { return std::to_string(id); }};
};

TEST_F(EditBoxJniTest, TheSystemBoxIsMadeAndPlacedAndItsKeyboardReachesTheMainLoop) {
    auto made = std::make_unique<EditBox_android>(widgets, bridge, engine->window(), Size{400, 60}, "");
    made->setPosition({100, 100});
    made->setFontSize(30);
    made->setPlaceHolder("Say something");
    made->setText("pending");
    EditBox_android& box = scene->addChild(std::move(made));
    // Java prints the float font size as 30.0. The rectangle is the box at (100, 100) halved into
    // pixels, with its top at (960 - 160) / 2 = 400.
    EXPECT_EQ(notes(), "EditBox.create\nEditBox.setFont '' 30.0\nEditBox.setPlaceholder Say something\n"
                       "EditBox.setText pending\nEditBox.setRect 50 400 200 30 0.5\n");

    type("Ahoy");
    EXPECT_FALSE(box.isKeyboardOpen()) << "the system's thread waits for the main loop";
    bridge.deliver();
    EXPECT_TRUE(box.isKeyboardOpen());
    EXPECT_EQ(box.getText(), "Ahoy");

    swipe({320, 500}, {320, 530});
    EXPECT_EQ(notes(), "EditBox.closeKeyboard\n");
    // The box counts the keyboard as closed at once, without waiting for Java's answer. The
    // deliver() that follows must not open it again.
    EXPECT_FALSE(box.isKeyboardOpen());
    bridge.deliver();
    EXPECT_FALSE(box.isKeyboardOpen());

    engine->director().replace(std::make_unique<Scene>());
    engine->tick(0);
    EXPECT_EQ(notes(), "EditBox.remove\n");
    // The box is gone by now, so its callback must reach nobody, and the late event must leave no
    // error in the log.
    type("late");
    bridge.deliver();
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

} // namespace
} // namespace vz
