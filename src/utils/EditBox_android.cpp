/*
 * Keeps a system text box in step with a picture in the scene. Settings made before the box exists
 * wait in members; onEnter creates the box, keeps its id and sends them, and later calls pass that
 * id first. The box's begin and ended events set keyboardOpen_, which decides whether the touch
 * listener acts. onExit ends the events and removes the box.
 */
#include "utils/EditBox_android.h"

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "utils/NativeBridge.h"

#include <cmath>
#include <utility>

namespace vz {
namespace {

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

EditBox_android::EditBox_android(const WidgetServices& services, NativeBridge& bridge, const Window& window, Size size,
                                 const std::string& image)
    : ImageView(services), bridge_(bridge), window_(window) {
    setPicture(image, NineSlice::Insets{16, 16, 16, 16});
    setContentSize(size);
    addTouchListener({.began = [this](const Touch&) { return keyboardOpen_; },
                      .ended =
                          [this](const Touch& touch) {
                              // The flag is tested again because the keyboard may have closed
                              // since the touch began. A move of exactly 10 still counts as a tap.
                              if (!keyboardOpen_ || (touch.location - touch.start).length() <= TOUCH_MOVE_DELTA) {
                                  return;
                              }
                              keyboardOpen_ = false;
                              if (nativeId_)
                                  bridge_.call(NATIVE_CLASS, "closeKeyboard", {*nativeId_}, NativeResultKind::none);
                          },
                      .swallows = false});
}

std::string EditBox_android::getText() {
    if (!nativeId_) return {};
    return bridge_.call(NATIVE_CLASS, "getText", {*nativeId_}, NativeResultKind::text).text;
}

void EditBox_android::setText(std::string text) {
    if (!nativeId_) {
        pendingText_ = std::move(text);
        return;
    }
    bridge_.call(NATIVE_CLASS, "setText", {*nativeId_, std::move(text)}, NativeResultKind::none);
}

void EditBox_android::onEnter() {
    const NativeResult made =
        bridge_.call(NATIVE_CLASS, "create", {NativeCallback{[this](std::string_view event) { heard(event); }}},
                     NativeResultKind::integer, &events_);
    // Without an id, setText goes on storing its text and getText returns an empty one.
    if (!made.ok) return;
    const int id = made.integer;
    nativeId_ = id;
    const auto send = [this, id](const char* method, std::vector<NativeArgument> arguments) {
        arguments.insert(arguments.begin(), id);
        bridge_.call(NATIVE_CLASS, method, std::move(arguments), NativeResultKind::none);
    };
    if (fontSize_) send("setFont", {std::string(), static_cast<float>(*fontSize_)});
    if (placeholder_) send("setPlaceholder", {*placeholder_});
    // The exchange empties pendingText_, so a later entry does not send it again; the font size
    // and placeholder stay and are sent at each entry.
    if (pendingText_) send("setText", {*std::exchange(pendingText_, std::nullopt)});
    const NativeRect rect = nativeRect();
    send("setRect", {rect.x, rect.y, rect.width, rect.height, rect.scale});
}

void EditBox_android::onExit() {
    // Cancelled before the box is removed, so that an event raised by the removal does not reach
    // the field.
    events_.cancel();
    keyboardOpen_ = false;
    if (!nativeId_) return;
    bridge_.call(NATIVE_CLASS, "remove", {*std::exchange(nativeId_, std::nullopt)}, NativeResultKind::none);
}

// Scales about the centre and turns y over, as the scene counts upwards and the frame downwards.
// With a 640x960 design and a 1280x1920 frame, a box at x 100 with its top at 900 lands at x 200,
// y 120.
EditBox_android::NativeRect EditBox_android::nativeRect() const {
    const Rect box = worldBox();
    const Size points = director()->designSize();
    const Size frame = window_.pixelSize();
    const double scaleX = frame.width / points.width;
    const double scaleY = frame.height / points.height;
    return {nearest(frame.width / 2 + (box.x - points.width / 2) * scaleX),
            nearest(frame.height / 2 - (box.top() - points.height / 2) * scaleY), nearest(box.width * scaleX),
            nearest(box.height * scaleY), static_cast<float>(scaleX)};
}

void EditBox_android::heard(std::string_view event) {
    if (event == "begin") keyboardOpen_ = true;
    if (event == "ended") keyboardOpen_ = false;
}

} // namespace vz
