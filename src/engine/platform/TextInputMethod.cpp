/*
 * Starts and stops SDL's text input and tells it where the edited field lies in the window.
 */
#include "engine/platform/TextInputMethod.h"

#include <SDL.h>

#include <cmath>

namespace vz {

void TextInputMethod::open(const Rect& field) {
    // Repeated calls for an unmoved field cost nothing; `setGeometry` clears `field_` so that the
    // next call passes the place on again.
    if (open_ && field == field_) return;
    field_ = field;
    const double scaleX = windowSize_.width / designSize_.width;
    const double scaleY = windowSize_.height / designSize_.height;
    // SDL wants the upper edge, measured from the top.
    SDL_Rect area{static_cast<int>(std::lround(field.x * scaleX)),
                  static_cast<int>(std::lround((designSize_.height - field.top()) * scaleY)),
                  static_cast<int>(std::lround(field.width * scaleX)),
                  static_cast<int>(std::lround(field.height * scaleY))};
    SDL_SetTextInputRect(&area);
    if (!open_) SDL_StartTextInput();
    open_ = true;
}

void TextInputMethod::close() {
    if (open_) SDL_StopTextInput();
    open_ = false;
}

} // namespace vz
