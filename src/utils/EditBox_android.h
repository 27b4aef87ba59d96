#pragma once

#include "engine/base/Subscription.h"
#include "engine/ui/ImageView.h"

#include <optional>
#include <string>

namespace vz {

class NativeBridge;
class Window;

/// The one-line text field of Android: a picture in the scene, and over it the system's own text box while the
/// field is on stage. While the keyboard is open, a touch that ends more than 10 points from where it began (a
/// swipe over the list beside it) closes the keyboard; the field never keeps a touch from anything else.
class EditBox_android : public ImageView { // NOLINT(readability-identifier-naming): the name the game gives it
public:
    static constexpr double TOUCH_MOVE_DELTA = 10;
    /// The system text box's side, as the app's native code names it.
    static constexpr const char* NATIVE_CLASS = "com/tulmo/vazeroz/EditBox";

    EditBox_android(const WidgetServices& services, NativeBridge& bridge, const Window& window, Size size,
                    const std::string& image);

    void setPlaceHolder(std::string text) { placeholder_ = std::move(text); }
    void setFontSize(double size) { fontSize_ = size; }
    /// What the system box holds; empty while there is none or the native side fails.
    [[nodiscard]] std::string getText();
    /// Shown at once while the system box exists, else once it is made.
    void setText(std::string text);

    [[nodiscard]] bool isKeyboardOpen() const { return keyboardOpen_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    /// Where the system box goes, in the frame's pixels from its top left, and the pixels per point across.
    struct NativeRect {
        int x, y, width, height;
        float scale;
    };
    [[nodiscard]] NativeRect nativeRect() const;
    void heard(std::string_view event);

    NativeBridge& bridge_;
    const Window& window_;
    std::optional<int> nativeId_;
    /// Ends the system box's events when the field leaves the stage.
    Subscription events_;
    bool keyboardOpen_ = false;
    std::optional<std::string> placeholder_;
    std::optional<double> fontSize_;
    std::optional<std::string> pendingText_;
};

} // namespace vz
