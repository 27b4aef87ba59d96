#pragma once

#include "core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/FileReader.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vz::test {

/// Reads files from the first of the folders that has them, as the engine's search paths do.
inline FileReader readFrom(std::vector<std::filesystem::path> folders) {
    return [folders = std::move(folders)](const std::string& path) -> std::optional<std::string> {
        for (const auto& folder : folders) {
            std::ifstream file(folder / path, std::ios::binary);
            if (!file) continue;
            std::ostringstream bytes;
            bytes << file.rdbuf();
            return std::move(bytes).str();
        }
        return std::nullopt;
    };
}

/// A window drawn without a display, one pixel to a design point unless told otherwise, with the packaged shaders.
class Offscreen : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = Window::open({.title = "test", .size = windowSize, .vsync = false}, error);
        ASSERT_TRUE(window) << error;
        renderer = Renderer::create(log, read, error);
        ASSERT_TRUE(renderer) << error;
    }

    /// Renders the list as it stands and reads the pixels back.
    Image draw() {
        renderer->render(list, window->pixelSize());
        return window->capture();
    }

    Size windowSize{64, 64};
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
    FileReader read = readFrom({VAZEROZ_RESOURCES});
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    DrawList list;
};

/// The colour at a point, y counted up from the bottom like design points.
inline std::array<int, 3> colourAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.at(x, image.height - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
}

} // namespace vz::test
