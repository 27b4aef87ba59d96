#pragma once

#include "core/Geometry.h"

namespace vz {

/// The platform's keyboard and input method, open while a field is being edited. What the player types then comes
/// as `input::Text`, `input::Composition` and `input::Edit`.
class TextInputMethod {
public:
    /// Tells where design points lie in the window, in SDL's window coordinates.
    void setGeometry(Size designSize, Size windowSize) {
        designSize_ = designSize;
        windowSize_ = windowSize;
        // The field stands elsewhere in the window now.
        field_ = {};
    }

    /// `field` is in design points; the input method shows what it composes, and its candidates, beside it.
    void open(const Rect& field);
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

private:
    Size designSize_{640, 960};
    Size windowSize_{640, 960};
    bool open_ = false;
    /// Where the input method was last told the field is.
    Rect field_;
};

} // namespace vz
