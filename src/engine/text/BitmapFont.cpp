/*
 * Reads a font's text file, which begins with a texture name and a line height and then gives one
 * glyph per line, and cuts the glyph pictures out of that texture. A missing file, header or
 * texture fails the whole load, while a bad glyph line only adds to a count that is logged at the
 * end. Lookups later try substitutes for a character that was not loaded.
 */
#include "engine/text/BitmapFont.h"

#include "core/Utf8.h"

#include <sstream>

namespace vz {

std::optional<BitmapFont> BitmapFont::load(const std::string& path, const FileReader& read, TextureCache& textures,
                                           Log& log) {
    const std::optional<std::string> bytes = read(path);
    if (!bytes) {
        log.reportMissing(path);
        return std::nullopt;
    }
    std::istringstream text(*bytes);
    std::string textureName;
    BitmapFont font;
    if (!std::getline(text, textureName) || textureName.empty() || !(text >> font.lineHeight_)) {
        log.reportMissing(path, "damaged: no texture or line height");
        return std::nullopt;
    }
    // getline stops at '\n' only, so a file with Windows line ends leaves a '\r' on the name.
    if (textureName.back() == '\r') textureName.pop_back();
    const std::size_t slash = path.rfind('/');
    // The name is relative to the font file's folder: "fonts/big.fnt" naming "big.png" asks for
    // "fonts/big.png".
    const std::optional<Picture> texture =
        textures.picture((slash == std::string::npos ? "" : path.substr(0, slash + 1)) + textureName);
    if (!texture) return std::nullopt;

    int skipped = 0;
    std::string line;
    // Extraction stopped right after the number, so the rest of its line is dropped before the
    // glyph lines begin.
    std::getline(text, line);
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::uint32_t code = 0;
        double x = 0, y = 0, width = 0, height = 0, left = 0, top = 0, advance = 0;
        if (!(fields >> code >> x >> y >> width >> height >> left >> top >> advance)) {
            // A blank line is passed over without counting as damaged.
            if (line.find_first_not_of(" \t\r") != std::string::npos) ++skipped;
            continue;
        }
        if (x < 0 || y < 0 || x + width > texture->pixels.width || y + height > texture->pixels.height) {
            ++skipped;
            continue;
        }
        Glyph& glyph = font.glyphs_[code];
        // A glyph without area, such as a space, keeps an empty picture but still moves the pen by
        // its advance.
        if (width > 0 && height > 0) glyph.picture = texture->crop({x, y, width, height}, {}, {width, height});
        glyph.left = left;
        glyph.top = top;
        glyph.width = width;
        glyph.height = height;
        glyph.advance = advance;
    }
    if (skipped > 0) log.warn("{}: {} damaged glyph lines skipped", path, skipped);
    return font;
}

const Glyph* BitmapFont::glyph(char32_t character) const {
    for (const char32_t wanted : {character, utf8::REPLACEMENT_MARK, char32_t{'?'}}) {
        if (const auto found = glyphs_.find(wanted); found != glyphs_.end()) return &found->second;
    }
    return nullptr;
}

} // namespace vz
