#include "server/AssetStore.h"

#include <fstream>
#include <sstream>

namespace vz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PREFIX = "res/";

std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

AssetStore::AssetStore(fs::path folder, bool packaged) : folder_(std::move(folder)) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder_, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // Build stamps and other hidden files are no part of the game.
        if (entry->path().filename().string().starts_with('.')) {
            if (entry->is_directory()) entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file()) continue;
        const std::string path = std::string(PREFIX) + fs::relative(entry->path(), folder_).generic_string();
        if (!assets::isSafePath(path)) continue;
        if (const auto content = readWhole(entry->path())) manifest_.emplace(path, assets::tagOf(*content));
    }
    manifestFile_ = assets::formatManifest(manifest_);
    std::string version = VAZEROZ_VERSION;
    if (!packaged) version += "-" + assets::tagOf(manifestFile_);
    versionFile_ = assets::formatVersion(version);
}

std::optional<std::string> AssetStore::file(std::string_view path) const {
    if (!manifest_.contains(path)) return std::nullopt;
    return readWhole(folder_ / fs::path(path.substr(PREFIX.size())));
}

} // namespace vz
