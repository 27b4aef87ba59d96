/*
 * Opens an SDL window with an OpenGL ES 2 context, keeps its proportions, and reads back what was
 * drawn. Opening goes through subsystem, window, context and stencil check, and a failure at one
 * step undoes the earlier ones in reverse. Drawing, capturing and presenting rely on the context
 * being current, as opening leaves it. A capture belongs before the present, since the back
 * buffer's contents are undefined after a swap.
 */
#include "engine/platform/Window.h"

#include "engine/render/DriverAllocations.h"
#include "engine/render/ImageFile.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace vz {

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    const DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // These are requests that SDL reads when it makes the window and the context, so they have to
    // come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    const auto width = static_cast<int>(std::lround(options.size.width));
    const auto height = static_cast<int>(std::lround(options.size.height));
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = fmt::format("no OpenGL ES 2 window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = fmt::format("no OpenGL ES 2 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The driver may give less than was asked for, so the size it really gave is checked.
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    if (stencil < 8) {
        error = fmt::format("no 8-bit stencil buffer (got {} bits)", stencil);
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which `std::make_unique` could not reach. From here on the
    // destructor frees the context and the window.
    std::unique_ptr<Window> result(new Window(window, context, options.size));
    // The swap interval belongs to the current context, so this has to follow its creation.
    result->setVsync(options.vsync);
    return result;
}

Window::~Window() {
    // The video subsystem stays up for SDL_Quit at the end of the run: the GL driver keeps state in it.
    const DriverAllocations driver;
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::setVsync(bool on) {
    // Late swap tearing where the driver has it, else plain vsync; neither is an error worth a line.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached for plain vsync when the driver refused -1, and for turning vsync off.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::keepShape() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const double aspect = size_.height / size_.width;
    // The starting height equals the wanted one, so if the display's bounds cannot be had, nothing
    // is cut down below.
    SDL_Rect usable{0, 0, width, static_cast<int>(std::lround(width * aspect))};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable);
    int wanted = static_cast<int>(std::lround(width * aspect));
    // Too tall for the screen, so the height leads and the width follows. For a 640 by 960 shape,
    // a window 800 wide and 700 high wants 1200; with 1000 usable it becomes 667 by 1000.
    if (wanted > usable.h && usable.h > 0) {
        wanted = usable.h;
        width = static_cast<int>(std::lround(wanted / aspect));
    }
    if (wanted != height) SDL_SetWindowSize(window_, width, wanted);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

Image Window::capture() const {
    // Read in drawable pixels, not window units, so a HiDPI capture comes out at full resolution.
    const Size pixels = pixelSize();
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    std::vector<std::uint8_t> rows(image.pixels.size());
    // Rows are packed without padding, which the stride below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL counts rows from the bottom.
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int row = 0; row < image.height; ++row) {
        // Turns the picture over: of three rows, row 0 of the image comes from GL's row 2.
        std::copy_n(rows.data() + (image.height - 1 - row) * stride, stride, image.at(0, row));
    }
    // Blending can leave alpha below 255 in the buffer, which would make parts of a saved picture
    // see-through.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

bool Window::savePng(const std::string& path) const {
    // The qualifier is needed, because inside the class the plain name finds this method instead
    // of the free function.
    return vz::savePng(capture(), path);
}

} // namespace vz
