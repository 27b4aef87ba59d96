#pragma once

#include "core/Log.h"
#include "core/Random.h"
#include "engine/StatisticsOverlay.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vz {

class AnimationCache;
class Audio;
class Effects;
class Director;
class Files;
class FontLibrary;
class HttpClient;
class KeyValueStore;
class Renderer;
class SpriteFrameCache;
class TextFocus;
class TextInputMethod;
class TextureCache;

/// The engine for one run: it owns the window and everything the game reaches through it, and moves them a frame
/// at a time. `frame` runs on whatever clock its caller keeps; `run` is the real loop on the real clock.
class Engine {
public:
    struct Options {
        /// Where the packaged "res" and "src" lie.
        std::filesystem::path packaged;
        /// Where updates, downloads and the key-value store are kept.
        std::filesystem::path writable;
        /// A window size of nothing asks for the largest that fits the display; see `fittingWindow`.
        Window::Options window;
        /// Seeds the chance in effects, so that a run can be repeated.
        std::uint64_t seed = 0;
    };

    /// The largest portrait window, up to 640 by 1136, that fits the display's usable area; never squatter than the
    /// design's 640 by 960. The design's size where the display cannot be asked.
    [[nodiscard]] static Size fittingWindow();

    /// Opens the window, or says in one line why it cannot: without a display or OpenGL ES 2 there is no game.
    [[nodiscard]] static std::unique_ptr<Engine> create(Log& log, const Options& options, std::string& error);

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Moves time on: downloads, loads, timers, actions and updates. Then draws, unless the window is minimised; the
    /// sound is held meanwhile.
    void frame(double seconds);
    void tick(double seconds);
    /// Draws the running scene and shows it.
    void draw();
    /// Draws the running scene, saves the frame as a PNG file, and shows it.
    [[nodiscard]] bool saveFrame(const std::string& path);

    /// Hands one input to whoever hears it, as the platform would: touches, keys and the wheel to the listeners of the
    /// running scene; text, compositions, edits and the return key to the field being edited, while there is one.
    void feed(const PlatformInput& input);

    /// Translates and feeds the events that the platform has queued.
    void takePlatformEvents();

    /// Takes the platform's events, and frames at most sixty a second, until `quit`.
    void run();
    void quit() { quitting_ = true; }

    /// The frame rate and the draw calls over the game, as desktop builds show them.
    void showStatistics(bool shown) {
        statistics_ = shown ? std::optional<StatisticsOverlay>(std::in_place) : std::nullopt;
    }

    [[nodiscard]] bool isMinimised() const { return minimised_; }
    /// Frames drawn so far: a minimised window draws none.
    [[nodiscard]] std::uint64_t framesDrawn() const { return framesDrawn_; }

    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] Files& files() { return *files_; }
    [[nodiscard]] KeyValueStore& store() { return *store_; }
    [[nodiscard]] HttpClient& http() { return *http_; }
    [[nodiscard]] Audio& audio() { return *audio_; }
    [[nodiscard]] Window& window() { return *window_; }
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    [[nodiscard]] TextureCache& textures() { return *textures_; }
    [[nodiscard]] SpriteFrameCache& spriteFrames() { return *spriteFrames_; }
    [[nodiscard]] AnimationCache& animations() { return *animations_; }
    /// Particle systems, skeletons and frame animations made from their files.
    [[nodiscard]] Effects& effects() { return *effects_; }
    /// The run's chance for play and effects, seeded by the options.
    [[nodiscard]] Random& random() { return random_; }
    /// Its glyphs are made at the window's pixels per design point, and made anew when that changes.
    [[nodiscard]] FontLibrary& fonts() { return *fonts_; }
    [[nodiscard]] Director& director() { return *director_; }
    /// The field being edited. The input method is open while there is one.
    [[nodiscard]] TextFocus& textFocus() { return *textFocus_; }
    [[nodiscard]] const TextInputMethod& textInputMethod() const { return *textInputMethod_; }

private:
    explicit Engine(Log& log);

    /// In SDL's window coordinates, which its pointer events use; not pixels on a HiDPI display.
    [[nodiscard]] Size windowSize() const;
    void windowChanged(input::WindowChange::Kind kind);
    /// Fits the design points, the glyphs and the input method to the window's size.
    void sizeChanged();
    /// Opens the input method for the field being edited, moves it with the field, and closes it after.
    void followTextFocus();
    void render();

    Log& log_;
    // In the order of making; the scenes go before the textures and the window they draw with.
    std::unique_ptr<Files> files_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> spriteFrames_;
    std::unique_ptr<AnimationCache> animations_;
    Random random_;
    std::unique_ptr<Effects> effects_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextFocus> textFocus_;
    std::unique_ptr<TextInputMethod> textInputMethod_;
    std::unique_ptr<Director> director_;
    InputTranslator translator_;
    DrawList drawList_;
    std::optional<StatisticsOverlay> statistics_;
    std::uint64_t framesDrawn_ = 0;
    bool minimised_ = false;
    bool quitting_ = false;
};

} // namespace vz
