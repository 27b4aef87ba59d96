#pragma once

#include "engine/platform/Window.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/TextFocus.h"
#include "engine/ui/WidgetServices.h"
#include "engine/ui/WidgetSpec.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace vz::test {

/// A stage with a hidden window, so that text can be measured, and the services that widgets need. Pictures are
/// made up: each known name gives a picture of its size in texture 1, and any other is missing.
struct WidgetStage : Stage {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = Window::open({.title = "test", .size = {64, 64}, .vsync = false}, error);
        ASSERT_TRUE(window) << error;
    }

    static std::optional<std::string> readFont(const std::string& path) {
        std::ifstream file(std::string(SYSTEM_FONTS) + "/" + path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }

    std::optional<Picture> picture(const std::string& name) {
        const auto found = pictureSizes.find(name);
        if (found == pictureSizes.end()) {
            log.reportMissing(name);
            return std::nullopt;
        }
        return Picture{1, 0, 1, 1, 0, found->second, Rect::of(found->second)};
    }

    std::map<std::string, Size> pictureSizes = {
        {"button/btn_green.png", {200, 76}}, {"button/btn_gray.png", {200, 76}}, {"ui/bar_bg.png", {220, 28}},
        {"ui/bar_green.png", {220, 28}},     {"ui/slider_ball.png", {56, 56}},   {"ui/panel_navy.png", {128, 128}},
    };
    std::unique_ptr<Window> window;
    TextureCache textures{log, readFont};
    FontLibrary fonts{log, readFont, textures};
    TextFocus focus;
    WidgetServices services{fonts, focus, [this](const std::string& name) { return picture(name); },
                            [](int id) { return "text " + std::to_string(id); }};
};

inline const FontSpec BODY{"lato/Lato-Regular.ttf", 24};

} // namespace vz::test
