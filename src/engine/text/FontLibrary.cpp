/*
 * Opens TrueType fonts through SDL_ttf and turns characters into atlas pictures on demand. A path
 * becomes an id, an id with a pixel size and an outline becomes one open font, and that open font
 * keeps the glyphs already asked of it. Measures in pixels are divided by the open font's scale
 * before they are handed out. Failures are stored beside successes, so a repeated request neither
 * tries nor logs again.
 */
#include "engine/text/FontLibrary.h"

#include "core/Utf8.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vz {

struct FontLibrary::Face {
    std::string path;
    /// SDL_ttf reads from these bytes for as long as any size of the face is open.
    std::string bytes;
};

struct FontLibrary::Sized {
    TTF_Font* font = nullptr;
    double scale = 1;
    std::unordered_map<char32_t, Glyph> glyphs;

    Sized() = default;
    // A copy would close the same font twice.
    Sized(const Sized&) = delete;
    Sized& operator=(const Sized&) = delete;
    ~Sized() {
        if (font) TTF_CloseFont(font);
    }
};

FontLibrary::FontLibrary(Log& log, FileReader read, TextureCache& textures)
    : log_(log), read_(std::move(read)), textures_(textures) {
    TTF_Init();
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running; left to the member destructors,
    // they would be closed after TTF_Quit.
    sizes_.clear();
    TTF_Quit();
}

std::optional<FontId> FontLibrary::font(const std::string& path) {
    if (const auto known = paths_.find(path); known != paths_.end()) return known->second;
    // The entry goes in empty before the file is read, so each failing return below leaves the
    // failure on record. The reference stays good because map nodes do not move.
    std::optional<FontId>& id = paths_[path];
    std::optional<std::string> bytes = read_(path);
    if (!bytes) {
        std::ifstream file(std::filesystem::path(SYSTEM_FOLDER) / path, std::ios::binary);
        if (file) bytes = std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!bytes) {
        log_.reportMissing(path);
        return id;
    }
    // Opened only to learn whether SDL_ttf accepts the data; the size does not matter here. The
    // argument 1 makes SDL_ttf close the stream, which does not own the bytes.
    TTF_Font* probe = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, 12);
    if (!probe) {
        log_.reportMissing(path, fmt::format("damaged: {}", TTF_GetError()));
        return id;
    }
    // The probe reads from the bytes, so it is closed before they are moved into the face.
    TTF_CloseFont(probe);
    faces_.push_back(std::make_unique<Face>(Face{path, std::move(*bytes)}));
    // Faces are only ever appended, so an index stays a valid id for the library's lifetime.
    id = static_cast<FontId>(faces_.size() - 1);
    return id;
}

void FontLibrary::addFallback(const std::string& path) {
    const std::optional<FontId> id = font(path);
    // A font is listed once, at the place where it was first added, since the order decides which
    // fallback wins.
    if (id && std::ranges::find(fallbacks_, *id) == fallbacks_.end()) fallbacks_.push_back(*id);
}

const BitmapFont* FontLibrary::bitmapFont(const std::string& path) {
    auto known = bitmapFonts_.find(path);
    if (known == bitmapFonts_.end()) {
        known = bitmapFonts_.emplace(path, BitmapFont::load(path, read_, textures_, log_)).first;
    }
    return known->second ? &*known->second : nullptr;
}

void FontLibrary::setScale(double pixelsPerPoint) {
    // An unchanged scale leaves the generation alone, so labels are not laid out again for
    // nothing.
    if (pixelsPerPoint == scale_ || pixelsPerPoint <= 0) return;
    scale_ = pixelsPerPoint;
    ++generation_;
}

FontLibrary::Sized& FontLibrary::sized(FontId font, double size, double outline) {
    // Rounded to whole pixels and kept at 1 or more: 13 points at a scale of 1.5 are 19.5, which
    // becomes 20. A wanted outline likewise never rounds away: 0.2 points at scale 1 still gives 1
    // pixel.
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * scale_))) : 0;
    // Callers hold the returned Sized across further calls that open other sizes. That works
    // because each one is a heap object of its own and entries are not removed before the
    // destructor.
    std::unique_ptr<Sized>& entry = sizes_[{font, pixels, outlinePixels}];
    if (entry) return *entry;
    entry = std::make_unique<Sized>();
    const Face& face = *faces_.at(font);
    entry->font = TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size())), 1, pixels);
    if (entry->font) TTF_SetFontOutline(entry->font, outlinePixels);
    entry->scale = static_cast<double>(pixels) / size;
    return *entry;
}

std::pair<FontId, char32_t> FontLibrary::provider(FontId font, char32_t character) {
    const auto has = [this](FontId face, char32_t wanted) {
        // Whether a font has a character does not depend on size, so one plain size per face
        // answers for all of them.
        const Sized& probe = sized(face, 12, 0);
        return probe.font && TTF_GlyphIsProvided32(probe.font, wanted);
    };
    if (has(font, character)) return {font, character};
    // The default is tried at most once, and only while no other fallback has been added.
    if (fallbacks_.empty() && !defaultFallbackTried_) {
        defaultFallbackTried_ = true;
        addFallback(std::string(DEFAULT_FALLBACK));
    }
    for (const FontId fallback : fallbacks_) {
        if (has(fallback, character)) return {fallback, character};
    }
    // Nobody has the character, so the same search runs once more for the replacement mark. If
    // that fails too, the asked font draws '?' without a check that it has one.
    if (character != utf8::REPLACEMENT_MARK) return provider(font, utf8::REPLACEMENT_MARK);
    return {font, '?'};
}

const Glyph& FontLibrary::glyph(FontId font, double size, char32_t character, double outline) {
    Sized& asked = sized(font, size, outline);
    if (const auto known = asked.glyphs.find(character); known != asked.glyphs.end()) return known->second;
    // Stored under the character asked for, not the one drawn, so the search for a provider runs
    // once per open font. Whatever fails below leaves this entry as it is, at worst empty with no
    // advance.
    Glyph& glyph = asked.glyphs[character];
    const auto [face, drawn] = provider(font, character);
    const Sized& source = sized(face, size, outline);
    if (!source.font) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(source.font, drawn, &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = advance / source.scale;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(source.font, drawn, SDL_Color{255, 255, 255, 255});
    if (!surface) return glyph;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return glyph;
    // A glyph too large for an atlas page keeps its advance but gets no picture.
    if (rgba->w > 0 && rgba->h > 0 && rgba->w < Atlas::PAGE_SIDE - 2 && rgba->h < Atlas::PAGE_SIDE - 2) {
        // White ink whose alpha is its cover: premultiplied, every channel is the alpha.
        Image image(rgba->w, rgba->h);
        for (int y = 0; y < image.height; ++y) {
            // Rows are found by pitch, because SDL may pad them beyond width times 4.
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            // ABGR8888 lies in memory as R, G, B, A on a little-endian machine, so byte 3 of a
            // pixel is its alpha.
            for (int x = 0; x < image.width; ++x) std::fill_n(image.at(x, y), 4, row[x * 4 + 3]);
        }
        glyph.picture = textures_.atlas().add(image);
        // The rendering begins at the pen, or left of it where the glyph reaches back; an outline widens it all round.
        const int outlinePixels = outline > 0 ? TTF_GetFontOutline(source.font) : 0;
        // With minX -2, an outline of 3 pixels and a scale of 2 this is (-2 - 3) / 2 = -2.5
        // points; a positive minX counts as 0.
        glyph.left = (std::min(minX, 0) - outlinePixels) / source.scale;
        // y runs down, so a negative top lifts the picture. If the asked font's ascent is 20
        // pixels and the fallback's 24, at scale 2 the picture rises by another 2 points.
        glyph.top = -outlinePixels / source.scale;
        // A fallback's rendering hangs from its own ascent; it is moved so that the baselines meet.
        if (face != font && asked.font)
            glyph.top += (TTF_FontAscent(asked.font) - TTF_FontAscent(source.font)) / source.scale;
        glyph.width = image.width / source.scale;
        glyph.height = image.height / source.scale;
    }
    SDL_FreeSurface(rgba);
    return glyph;
}

TextLayout::Step FontLibrary::step(FontId font, double size, char32_t previous, char32_t character) {
    const Glyph& shown = glyph(font, size, character);
    const Sized& face = sized(font, size, 0);
    double kerning = 0;
    if (previous && face.font) {
        // Kerning comes from the asked font even where a fallback draws the character, while the
        // advance comes from the font that draws it.
        kerning = TTF_GetFontKerningSizeGlyphs32(face.font, previous, character) / face.scale;
    }
    return {kerning, shown.advance};
}

double FontLibrary::lineHeight(FontId font, double size) {
    const Sized& face = sized(font, size, 0);
    // A font that could not be opened at this size still gets a usable line height, its point
    // size.
    return face.font ? TTF_FontLineSkip(face.font) / face.scale : size;
}

} // namespace vz
