#include "engine/ui/TextBox.h"

#include <algorithm>
#include <cmath>

namespace vz {

TextBox::TextBox(FontLibrary& fonts, const FontSpec& font, std::string text)
    : Label(fonts, font.file, font.size, std::move(text)), designedSize_(font.size) {
    setColor(font.color);
    if (font.outline) setOutline(*font.outline, font.outlineWidth);
    fit();
}

void TextBox::setText(std::string text) {
    Label::setText(std::move(text));
    fit();
}

void TextBox::setBoxWidth(double width) {
    width = std::max(0.0, width);
    if (width == boxWidth_) return;
    boxWidth_ = width;
    fit();
}

void TextBox::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    fit();
}

void TextBox::fit() {
    setWidth(wrap_ ? boxWidth_ : 0);
    setFontSize(designedSize_);
    // The label would measure itself only when drawn, too late for an anchor in the middle to be placed by it.
    const double natural = textSize().width;
    if (wrap_ || boxWidth_ <= 0) return;
    // Glyph widths grow about in step with the size, so one guess comes close; the rest is made up a point at a time.
    if (natural <= boxWidth_) return;
    double size = std::max(LEAST_SIZE, std::floor(designedSize_ * boxWidth_ / natural));
    setFontSize(size);
    while (size > LEAST_SIZE && textSize().width > boxWidth_) setFontSize(--size);
}

} // namespace vz
