#pragma once

#include "Pilot.h"
#include "engine/platform/Audio.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetServices.h"
#include "view/base/Screens.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace vz::test {

/// The engine of this build, drawn offscreen on a window of the given design height, with the screens' services
/// over it and a pilot that taps through the real touch path. Time moves only when the test says so. The log
/// fails the test on any error that it did not expect.
struct ScreenStage : testing::Test {
    explicit ScreenStage(Size window = {640, 1136}, Platform platform = Platform::android)
        : engine(start(log, folder, window)), platform(platform) {}

    void TearDown() override { EXPECT_EQ(log.errors().size(), expectedErrors) << testing::PrintToString(log.errors()); }

    static std::unique_ptr<Engine> start(Log& log, const ScratchFolder& folder, Size window) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto engine = Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = window, .vsync = false}}, error);
        if (!engine) throw std::runtime_error(error);
        return engine;
    }

    template <class T>
    T& show(std::unique_ptr<T> scene) {
        T& shown = director().replace(std::move(scene));
        pilot.wait(Pilot::FRAME);
        return shown;
    }

    /// One finger through the points, a frame between each.
    void touch(std::initializer_list<Vec2> path) {
        using Phase = input::Touch::Phase;
        engine->feed(input::Touch{Phase::began, 0, *path.begin()});
        for (const Vec2 point : path) engine->feed(input::Touch{Phase::moved, 0, point});
        engine->feed(input::Touch{Phase::ended, 0, *std::prev(path.end())});
        pilot.wait(Pilot::FRAME);
    }

    /// The effects that sound now; a click stays this long, which a test does not wait out.
    static int effectsPlaying() { return Mix_Playing(-1); }

    Director& director() { return engine->director(); }

    ScratchFolder folder;
    Log log;
    std::unique_ptr<Engine> engine;
    Platform platform;
    std::map<int, std::string> texts = {{10001, "Confirm"}, {10003, "Cancel"}};
    WidgetServices widgets{engine->fonts(), engine->textFocus(),
                           [this](const std::string& name) { return engine->textures().picture(name); },
                           [this](int id) { return texts.count(id) ? texts[id] : std::to_string(id); }};
    Layouts layouts{log, engine->director(), [this](const std::string& path) { return engine->files().read(path); },
                    widgets};
    Screens screens{engine->director(), layouts, widgets, engine->audio(), platform};
    Pilot pilot{*engine, {}};
    std::size_t expectedErrors = 0;
};

} // namespace vz::test
