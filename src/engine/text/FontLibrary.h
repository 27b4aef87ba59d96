#pragma once

#include "core/Log.h"
#include "engine/render/FileReader.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vz {

/// Index of a loaded font file.
using FontId = std::uint32_t;

/// TrueType fonts, rasterised glyph by glyph into the shared atlas at the display's real resolution, and bitmap
/// fonts. A character that a TrueType font lacks is taken from the fallback fonts, in the order they were added.
/// Font files are read through the search paths, and where those lack them, from the system's font folder.
class FontLibrary {
public:
    static constexpr std::string_view SYSTEM_FOLDER = "/usr/share/fonts/truetype";
    /// The fallback taken when none has been added, at the first character a font lacks: it has the CJK scripts and
    /// the replacement mark.
    static constexpr std::string_view DEFAULT_FALLBACK = "droid/DroidSansFallbackFull.ttf";

    FontLibrary(Log& log, FileReader read, TextureCache& textures);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// Loads a font file once. A missing or damaged one costs one log line that names it.
    [[nodiscard]] std::optional<FontId> font(const std::string& path);
    void addFallback(const std::string& path);

    /// Loads a `.fnt` file and its texture once; null, after one log line, when either is missing or damaged.
    [[nodiscard]] const BitmapFont* bitmapFont(const std::string& path);

    /// Pixels per design point. Changing it makes glyphs of new sizes; `generation` tells labels to lay out again.
    void setScale(double pixelsPerPoint);
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] std::uint32_t generation() const { return generation_; }

    /// A glyph at `size` points. With an outline, the glyph of its dark edge, `outline` points wide, which is drawn
    /// under the plain one at the same pen position.
    [[nodiscard]] const Glyph& glyph(FontId font, double size, char32_t character, double outline = 0);
    [[nodiscard]] TextLayout::Step step(FontId font, double size, char32_t previous, char32_t character);
    /// From one baseline to the next.
    [[nodiscard]] double lineHeight(FontId font, double size);

private:
    struct Face;
    struct Sized;

    /// The face at a pixel size and outline, opened on first use.
    Sized& sized(FontId font, double size, double outline);
    /// The font that draws the character: the one asked for, a fallback, or one with the replacement mark.
    std::pair<FontId, char32_t> provider(FontId font, char32_t character);

    Log& log_;
    FileReader read_;
    TextureCache& textures_;
    double scale_ = 1;
    std::uint32_t generation_ = 0;
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<std::string, std::optional<FontId>, std::less<>> paths_;
    std::vector<FontId> fallbacks_;
    bool defaultFallbackTried_ = false;
    std::map<std::string, std::optional<BitmapFont>, std::less<>> bitmapFonts_;
    std::map<std::tuple<FontId, int, int>, std::unique_ptr<Sized>> sizes_;
};

} // namespace vz
