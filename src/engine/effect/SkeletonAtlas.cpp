/*
 * Reads an atlas as lines of text: the first that is not blank names the texture, each later one a
 * region with its box. The first bad line throws and gives up the whole atlas, which `parse` turns
 * into a log line and an empty result.
 */
#include "engine/effect/SkeletonAtlas.h"

#include "engine/effect/TextFields.h"

#include <fmt/format.h>

namespace vz {

namespace {

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    // Without this, `substr` would throw on a blank line.
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

SkeletonAtlas read(std::string_view text, const std::string& path) {
    SkeletonAtlas atlas;
    for (int number = 1; !text.empty(); ++number) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a line break. `line` stays valid, as only the start of the view
        // moves.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;
        if (atlas.texture.empty()) {
            // The texture is named relative to the atlas's own folder.
            atlas.texture = folderOf(path) + std::string(line);
            continue;
        }
        // The name ends at the first blank, so it cannot contain one: `hand 0 0 32 48` is region
        // `hand`, 32 wide and 48 high.
        const auto space = line.find_first_of(" \t");
        const std::string name(line.substr(0, space));
        const std::vector<double> box =
            readNumbers(space == std::string_view::npos ? "" : line.substr(space), fmt::format("line {}", number));
        if (box.size() != 4 || box[0] < 0 || box[1] < 0 || box[2] <= 0 || box[3] <= 0) {
            throw DamagedFile(fmt::format("line {}: a region is a name, x, y, width and height", number));
        }
        if (!atlas.regions.emplace(name, Rect{box[0], box[1], box[2], box[3]}).second) {
            throw DamagedFile(fmt::format("line {}: a second region {}", number, name));
        }
    }
    if (atlas.texture.empty()) throw DamagedFile("no texture");
    return atlas;
}

} // namespace

std::optional<SkeletonAtlas> SkeletonAtlas::parse(std::string_view text, const std::string& path, Log& log) {
    try {
        return read(text, path);
    } catch (const DamagedFile& error) {
        log.reportMissing(path, fmt::format("damaged atlas: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace vz
