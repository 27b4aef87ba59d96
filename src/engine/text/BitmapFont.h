#pragma once

#include "core/Log.h"
#include "engine/render/FileReader.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Glyph.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace vz {

/// A font drawn beforehand into one picture: a `.fnt` file and the texture beside it.
class BitmapFont {
public:
    /// A missing or damaged file or texture costs one log line that names it; a damaged glyph line is skipped.
    [[nodiscard]] static std::optional<BitmapFont> load(const std::string& path, const FileReader& read,
                                                        TextureCache& textures, Log& log);

    /// The glyph of a character, or of the replacement mark or '?' where the font lacks it; null if it has neither.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    [[nodiscard]] double lineHeight() const { return lineHeight_; }

private:
    double lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace vz
