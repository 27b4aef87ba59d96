/*
 * Builds the services of one run in order of dependence, then moves them a frame at a time. `run`
 * alternates between queued platform events, which pass through the translator into `feed`, and
 * `frame`, which ticks time and then draws. Input goes either to the running scene or to the field
 * being edited. The input method is brought in line with the text focus after every input and
 * every tick, since either can change the field. Window changes arrive through `feed` as well and
 * set the minimised and quitting flags that the loop reads.
 */
#include "engine/Engine.h"

#include "engine/effect/AnimationCache.h"
#include "engine/effect/Effects.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TextInputMethod.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/TextFocus.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vz {

namespace {

// Gathers the call operators of several lambdas in one object, so that `std::visit` picks the
// lambda for the type the variant holds.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

// Each early return drops the half-built engine, which frees whatever was made so far; `error` is
// handed to the two steps that can fail, the window and the renderer.
std::unique_ptr<Engine> Engine::create(Log& log, const Options& options, std::string& error) {
    std::unique_ptr<Engine> engine(new Engine(log));
    Window::Options window = options.window;
    if (window.size.width <= 0 || window.size.height <= 0) window.size = fittingWindow();
    engine->window_ = Window::open(window, error);
    if (!engine->window_) return nullptr;
    // Desktop SDL starts with text input on; the keyboard and input method wait for a field to be edited.
    SDL_StopTextInput();

    engine->files_ = std::make_unique<Files>(log, options.packaged, options.writable);
    // The reader refers to the Files object itself. `files_` is declared before the members that
    // are given the reader and so is destroyed after them; keep that order.
    const FileReader read = [&files = *engine->files_](const std::string& path) { return files.contents(path); };
    engine->renderer_ = Renderer::create(log, read, error);
    if (!engine->renderer_) return nullptr;
    engine->store_ = std::make_unique<KeyValueStore>(log, engine->files_->writableFolder() / "values.json");
    engine->http_ = std::make_unique<HttpClient>(log);
    engine->audio_ = std::make_unique<Audio>(log, *engine->files_);
    engine->textures_ = std::make_unique<TextureCache>(log, read);
    engine->spriteFrames_ = std::make_unique<SpriteFrameCache>(log, read, *engine->textures_);
    engine->animations_ = std::make_unique<AnimationCache>();
    // Seeded before the effects are made, so that nothing can be drawn from the generator ahead of
    // the seed.
    engine->random_.seed(options.seed);
    engine->effects_ =
        std::make_unique<Effects>(log, read, *engine->textures_, *engine->spriteFrames_, engine->random_);
    engine->fonts_ = std::make_unique<FontLibrary>(log, read, *engine->textures_);
    engine->textFocus_ = std::make_unique<TextFocus>();
    engine->textInputMethod_ = std::make_unique<TextInputMethod>();
    engine->director_ = std::make_unique<Director>(log, engine->window_->pixelSize());
    // The size asked for stands; only a resize by the player is brought back to the portrait shape.
    engine->sizeChanged();
    return engine;
}

Size Engine::fittingWindow() {
    constexpr Size design{640, 960};
    constexpr Size tallest{640, 1136};
    SDL_Rect usable{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return design;
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    // SDL counts the starts of a subsystem, so this undoes only the start above and leaves video
    // running if it already was.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return design;
    Size size{std::min(tallest.width, double(usable.w)), std::min(tallest.height, double(usable.h))};
    const double squattest = design.height / design.width;
    // Narrows the window when the display is too low for the full width: with 1920 by 900 usable,
    // the size begins as 640 by 900, less than the 960 needed, and the width becomes 900 / 1.5 =
    // 600.
    if (size.height < size.width * squattest) size.width = std::floor(size.height / squattest);
    return size;
}

Engine::Engine(Log& log) : log_(log) {}

// Defined here because the owning pointers need the complete types, which the header only
// declares.
Engine::~Engine() = default;

void Engine::frame(double seconds) {
    if (statistics_) statistics_->count(seconds);
    tick(seconds);
    if (!minimised_) draw();
}

// The scene ticks after downloads and loads have been polled, so it can act on what arrived in the
// same frame. The input method follows once the scene has moved the field, and the store is
// flushed last, after the game had its chance to change values.
void Engine::tick(double seconds) {
    http_->update(seconds);
    textures_->poll();
    director_->tick(seconds);
    followTextFocus();
    store_->flush();
}

void Engine::render() {
    director_->draw(drawList_);
    // Added after the scene so that it lies on top. The draw calls are read before this list is
    // rendered, so the figure cannot include the current frame.
    if (statistics_) statistics_->draw(drawList_, renderer_->drawCalls());
    renderer_->render(drawList_, window_->pixelSize());
    ++framesDrawn_;
}

void Engine::draw() {
    render();
    window_->present();
}

bool Engine::saveFrame(const std::string& path) {
    // Read before the buffers swap, after which the drawn one need not keep its pixels.
    render();
    const bool saved = window_->savePng(path);
    window_->present();
    return saved;
}

void Engine::feed(const PlatformInput& input) {
    Input& dispatch = director_->input();
    std::visit(Overloaded{
                   [&](const input::Touch& touch) {
                       switch (touch.phase) {
                       case input::Touch::Phase::began: return dispatch.touchBegan(touch.finger, touch.point);
                       case input::Touch::Phase::moved: return dispatch.touchMoved(touch.finger, touch.point);
                       case input::Touch::Phase::ended: return dispatch.touchEnded(touch.finger, touch.point);
                       case input::Touch::Phase::cancelled: return dispatch.touchCancelled(touch.finger);
                       }
                   },
                   [&](const input::KeyPress& key) {
                       TextInput* field = textFocus_->target();
                       // While a field is edited, enter goes to it alone and the scene does not
                       // hear it; other keys still reach the scene.
                       if (key.key == Key::enter && field) return field->editKey(EditKey::enter);
                       dispatch.keyReleased(key.key);
                   },
                   [&](const input::Wheel& wheel) { dispatch.wheelTurned(wheel.point, wheel.steps); },
                   [&](const input::WindowChange& change) { windowChanged(change.kind); },
                   [&](const input::Edit& edit) {
                       // The target is looked up for each input, because an earlier one may have
                       // moved or ended the focus. Without a field the edit is dropped, as are
                       // text and compositions below.
                       if (TextInput* field = textFocus_->target()) field->editKey(edit.key);
                   },
                   [&](const input::Text& text) {
                       if (TextInput* field = textFocus_->target()) field->insertText(text.text);
                   },
                   [&](const input::Composition& composition) {
                       if (TextInput* field = textFocus_->target()) field->composeText(composition.text);
                   },
               },
               input);
    // A listener may just have begun or ended editing; this opens or closes the input method
    // without waiting for the next tick.
    followTextFocus();
}

void Engine::takePlatformEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Both sizes are asked for again with each event, since a resize earlier in the queue may
        // have changed them. Events that translate to nothing are passed over.
        if (const auto input = translator_.translate(event, windowSize(), director_->designSize())) feed(*input);
    }
}

void Engine::run() {
    const auto start = std::chrono::steady_clock::now();
    const auto now = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    FramePacer pacer(now());
    // Cleared on entry, so the loop can be run again after an earlier quit.
    quitting_ = false;
    while (!quitting_) {
        takePlatformEvents();
        // A quit among the events just taken ends the loop before another frame is ticked and
        // drawn.
        if (quitting_) break;
        frame(pacer.begin(now()));
        // The clock is read again here, so the time spent on the frame counts against the wait.
        // SDL waits in whole milliseconds: 0.0104 seconds becomes 10.
        if (const double delay = pacer.delay(now()); delay > 0) {
            SDL_Delay(static_cast<Uint32>(std::lround(delay * 1000)));
        }
    }
}

Size Engine::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window_->id()), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Engine::sizeChanged() {
    // The director learns the size first, because the design size it reports is used for the scale
    // and the input method below.
    director_->setWindowSize(window_->pixelSize());
    // Pixels per design point: 1280 pixels across a design width of 640 give 2. An unchanged scale
    // is skipped, so the fonts are not reset for nothing.
    if (const double scale = window_->pixelSize().width / director_->designSize().width; scale != fonts_->scale()) {
        fonts_->setScale(scale);
    }
    textInputMethod_->setGeometry(director_->designSize(), windowSize());
}

void Engine::windowChanged(input::WindowChange::Kind kind) {
    using Kind = input::WindowChange::Kind;
    switch (kind) {
    case Kind::resized:
        // Before `sizeChanged`, which must read the size that this leaves.
        window_->keepShape();
        sizeChanged();
        break;
    case Kind::minimised:
        // The flag is tested before it changes, so a repeated report does not pause twice, and a
        // restore resumes the sound only after a minimise.
        if (!minimised_) audio_->pause();
        minimised_ = true;
        break;
    case Kind::restored:
        if (minimised_) audio_->resume();
        minimised_ = false;
        break;
    case Kind::quit: quitting_ = true; break;
    }
}

void Engine::followTextFocus() {
    const TextInput* field = textFocus_->target();
    if (!field) return textInputMethod_->close();
    // Called again on every pass while a field is edited, not just on the first; this is how the
    // input area keeps up with a moving field.
    textInputMethod_->open(field->inputArea());
}

} // namespace vz
