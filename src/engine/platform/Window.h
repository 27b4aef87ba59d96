#pragma once

#include "core/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace vz {

/// The one window and its OpenGL ES 2 context. Its shape is fixed when it opens: resizing keeps it, and only
/// changes how many pixels the drawable has.
class Window {
public:
    struct Options {
        std::string title = "Vazeroz";
        Size size{640, 960};
        bool vsync = true;
    };

    /// Opens the window and makes its context current, or says in one line why it cannot.
    [[nodiscard]] static std::unique_ptr<Window> open(const Options& options, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// What the GL draws into, in pixels: more than the window's size in screen units on a HiDPI display. Pixels
    /// over design points is the scale that text is rasterised at.
    [[nodiscard]] Size pixelSize() const;

    /// SDL's id of the window, which its events carry.
    [[nodiscard]] std::uint32_t id() const;

    void setVsync(bool on);

    /// After the user resized the window: brings it back to the portrait shape, keeping the new width where it fits.
    void keepShape();

    /// Shows what was drawn.
    void present();

    /// What has been drawn and not yet presented, opaque, rows from the top.
    [[nodiscard]] Image capture() const;

    /// Writes `capture` to a PNG file.
    [[nodiscard]] bool savePng(const std::string& path) const;

private:
    Window(SDL_Window* window, void* context, Size size) : window_(window), context_(context), size_(size) {}

    SDL_Window* window_;
    void* context_;
    Size size_;
};

} // namespace vz
