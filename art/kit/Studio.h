#pragma once

#include "kit/Canvas.h"
#include "kit/SheetPacker.h"
#include "kit/Synth.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vz::art {

/// Where one family puts what it makes: files below the output folder, and small copies for its contact sheet.
class Studio {
public:
    Studio(std::filesystem::path root, std::string family, bool keepContact);

    void picture(const std::string& name, const Canvas& canvas);
    /// An opaque picture as JPEG, for large ones such as the overview map.
    void photo(const std::string& name, const Canvas& canvas);
    /// Writes `name`.png and `name`.plist; the frames become known to `frames`.
    void sheet(const std::string& name, const SheetPacker& packer);
    /// MP3 or Ogg Vorbis, by the name's ending; mono at the synthesiser's rate.
    void sound(const std::string& name, const Samples& samples);
    void text(const std::string& name, const std::string& content);
    /// A picture for the contact folder only, at full size: how pieces look together, as the game lays them.
    void preview(const std::string& label, Canvas canvas);

    [[nodiscard]] const std::string& family() const { return family_; }
    /// Whether a contact sheet is being made, so that previews are worth drawing.
    [[nodiscard]] bool makingContact() const { return keepContact_; }
    [[nodiscard]] const std::set<std::string>& written() const { return written_; }
    [[nodiscard]] const std::set<std::string>& frames() const { return frames_; }
    /// One picture of every picture made, in a grid with names, for looking at them all at once.
    void writeContact(const std::filesystem::path& folder) const;

private:
    std::filesystem::path prepare(const std::string& name);
    void keep(const std::string& name, const Canvas& canvas);

    std::filesystem::path root_;
    std::string family_;
    bool keepContact_;
    std::set<std::string> written_;
    std::set<std::string> frames_;
    std::vector<std::pair<std::string, Canvas>> contact_;
    std::vector<std::pair<std::string, Canvas>> previews_;
};

} // namespace vz::art
