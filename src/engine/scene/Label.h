#pragma once

#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphRun.h"

#include <optional>
#include <string>

namespace vz {

/// Text in a TrueType font, rasterised at the display's real resolution. Its content is the size of the text, as
/// wide as the wrapping width where one is set.
class Label : public Node {
public:
    /// A font that cannot be had is logged once by the library, and the label shows nothing.
    Label(FontLibrary& fonts, const std::string& font, double size, std::string text = {});

    void setText(std::string text);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setFontSize(double size);
    [[nodiscard]] double fontSize() const { return size_; }
    /// Wraps lines to this many points; 0 keeps each line whole.
    void setWidth(double width);
    void setAlign(Align align);
    /// Points added between lines.
    void setLineSpacing(double spacing);
    /// A dark edge round each glyph, as text over the map has; a width of 0 takes it away.
    void setOutline(Color3 color, double width);

    /// The content size, brought up to date.
    [[nodiscard]] Size textSize();

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    void layOut();

    FontLibrary& fonts_;
    std::optional<FontId> font_;
    double size_;
    std::string text_;
    double width_ = 0;
    Align align_ = Align::left;
    double lineSpacing_ = 0;
    Color3 outlineColor_ = BLACK;
    double outline_ = 0;
    GlyphRun run_;
    bool dirty_ = true;
    std::uint32_t generation_ = 0;
};

} // namespace vz
