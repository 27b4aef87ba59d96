#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/WidgetSpec.h"

#include <string>

namespace vz {

/// A label that keeps to the width its layout gives it: wrapped onto more lines, or else set smaller to fit on one,
/// though never below the least size a player reads.
class TextBox : public Label {
public:
    static constexpr double LEAST_SIZE = 18;

    TextBox(FontLibrary& fonts, const FontSpec& font, std::string text = {});

    /// Hides the label's own, so that the text is fitted again.
    void setText(std::string text);
    /// 0 lets the text run as wide as it is.
    void setBoxWidth(double width);
    [[nodiscard]] double boxWidth() const { return boxWidth_; }
    void setWrap(bool wrap);
    /// The size the text is meant to have; the one it has may be smaller.
    [[nodiscard]] double designedSize() const { return designedSize_; }

private:
    void fit();

    double designedSize_;
    double boxWidth_ = 0;
    bool wrap_ = false;
};

} // namespace vz
