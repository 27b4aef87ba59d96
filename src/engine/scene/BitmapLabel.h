#pragma once

#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/GlyphRun.h"

#include <string>

namespace vz {

/// Text in a bitmap font, drawn at the font's own size times the node's scale.
class BitmapLabel : public Node {
public:
    /// Without a font (one that could not be loaded) the label shows nothing.
    BitmapLabel(const BitmapFont* font, std::string text = {});

    void setText(std::string text);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setAlign(Align align);

protected:
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    void layOut();

    const BitmapFont* font_;
    std::string text_;
    Align align_ = Align::left;
    GlyphRun run_;
};

} // namespace vz
