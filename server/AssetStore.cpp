/*
 * Lists a folder in a manifest once, at construction, and afterwards reads a listed file from disk
 * each time it is asked for.
 */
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
    manifest_ = assets::manifestOf(folder_);
    manifestFile_ = assets::formatManifest(manifest_);
    std::string version = VAZEROZ_VERSION;
    // The tag is made from the manifest's text, so the version changes with what the manifest
    // records.
    if (!packaged) version += "-" + assets::tagOf(manifestFile_);
    versionFile_ = assets::formatVersion(version);
}

std::optional<std::string> AssetStore::file(std::string_view path) const {
    if (!manifest_.contains(path)) return std::nullopt;
    // The manifest knows paths with the prefix, the folder without it.
    return readWhole(folder_ / fs::path(path.substr(PREFIX.size())));
}

} // namespace vz
