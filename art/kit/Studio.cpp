/*
 * Writes one family's pictures, sheets, sounds and texts below a root folder and gathers small
 * copies for a contact sheet. Each output file passes through `prepare`, which refuses a name used
 * before and creates its folder. Pictures, photos and sheet textures then go to `keep`, which
 * stores a reduced copy when a contact sheet is wanted. `writeContact` comes last, since it draws
 * just what has been gathered by then.
 */
#include "kit/Studio.h"

#include "kit/Brush.h"
#include "kit/SoundFile.h"

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

namespace vz::art {

namespace {

// Side of the square that holds one picture on the contact sheet; its name goes in a strip below.
constexpr int cell = 168;

void save(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

Studio::Studio(std::filesystem::path root, std::string family, bool keepContact)
    : root_(std::move(root)), family_(std::move(family)), keepContact_(keepContact) {}

// Claims a name and returns its full path. The name is recorded before anything is written, so a
// second use throws while the first file is still whole.
std::filesystem::path Studio::prepare(const std::string& name) {
    if (!written_.insert(name).second) throw std::runtime_error(family_ + " makes " + name + " twice");
    const auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void Studio::keep(const std::string& name, const Canvas& canvas) {
    if (!keepContact_) return;
    // Fits the longer side into 160 pixels and never enlarges: 640x320 gets a scale of 0.25 and
    // becomes 160x80.
    const double scale = std::min(1.0, (cell - 8.0) / std::max(canvas.width(), canvas.height()));
    // A thin strip such as 1000x2 would round down to a height of 0, so each side is at least 1.
    Canvas small(std::max(1, int(canvas.width() * scale)), std::max(1, int(canvas.height() * scale)));
    small.paint(canvas, 0, 0, scale);
    contact_.emplace_back(name, std::move(small));
}

void Studio::picture(const std::string& name, const Canvas& canvas) {
    save(prepare(name), canvas.png());
    keep(name, canvas);
}

void Studio::preview(const std::string& label, Canvas canvas) {
    if (keepContact_) previews_.emplace_back(label, std::move(canvas));
}

void Studio::photo(const std::string& name, const Canvas& canvas) {
    // SDL reads Cairo's pixel memory directly, so pending drawing must reach it first.
    cairo_surface_flush(canvas.surface());
    // Cairo's ARGB32 is SDL's ARGB8888; an opaque picture needs no unpremultiplying.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(canvas.surface()), canvas.width(), canvas.height(), 32,
        cairo_image_surface_get_stride(canvas.surface()), SDL_PIXELFORMAT_ARGB8888);
    const auto path = prepare(name);
    const bool saved = surface && IMG_SaveJPG(surface, path.c_str(), 88) == 0;
    // The surface only borrows the canvas's pixels, so freeing it leaves them alone; SDL accepts
    // null here.
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + path.string());
    keep(name, canvas);
}

void Studio::sheet(const std::string& name, const SheetPacker& packer) {
    const std::string texture = name + ".png";
    // The plist lies beside its texture, so it names the file without the folder.
    const auto packed = packer.pack(std::filesystem::path(texture).filename().string());
    // Frame names must be unique across all sheets of this studio, not just within one. The check
    // runs before either file is written.
    for (const std::string& frame : packed.frames)
        if (!frames_.insert(frame).second) throw std::runtime_error(family_ + " names the frame " + frame + " twice");
    save(prepare(texture), packed.texture.png());
    save(prepare(name + ".plist"), packed.plist);
    keep(texture, packed.texture);
}

void Studio::sound(const std::string& name, const Samples& samples) {
    writeSound(prepare(name), samples, Synth::rate);
}

void Studio::text(const std::string& name, const std::string& content) {
    save(prepare(name), content);
}

void Studio::writeContact(const std::filesystem::path& folder) const {
    const int columns = 8;
    // Rounds up, so 9 pictures take 2 rows; with no pictures there is still one empty row.
    const int rows = std::max<int>(1, (static_cast<int>(contact_.size()) + columns - 1) / columns);
    const int label = 22;
    Canvas sheet(columns * cell, rows * (cell + label));
    Brush b(sheet);
    b.roundRect(0, 0, sheet.width(), sheet.height(), 0).fill(Colour::hex(0x5f7f8f)).end();
    for (std::size_t i = 0; i < contact_.size(); ++i) {
        const auto& [name, picture] = contact_[i];
        const double x = static_cast<double>(i % columns) * cell;
        const double y = static_cast<double>(i / columns) * (cell + label);
        // A checker behind each picture shows where it is transparent.
        for (int cy = 0; cy < cell; cy += 12)
            for (int cx = 0; cx < cell; cx += 12)
                b.roundRect(x + cx, y + cy, 12, 12, 0)
                    .fill(((cx + cy) / 12) % 2 ? Colour::hex(0x8fa3ad) : Colour::hex(0x7a909b))
                    .end();
        // Centres the copy in its square; `keep` left it at most 160 wide and high, so a border of
        // at least 4 shows.
        sheet.paint(picture, x + (cell - picture.width()) / 2.0, y + (cell - picture.height()) / 2.0);
        const std::string shown = std::filesystem::path(name).filename().string();
        b.text(shown, Font::body, 11, x + cell / 2.0, y + cell + label / 2.0, palette::white);
    }
    std::filesystem::create_directories(folder);
    save(folder / (family_ + ".png"), sheet.png());
    for (const auto& [label, picture] : previews_) save(folder / (family_ + " - " + label + ".png"), picture.png());
}

} // namespace vz::art
