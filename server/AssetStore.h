#pragma once

#include "protocol/AssetManifest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// The files that the asset server hands out: every file of one folder, under "res/" and its path there, with the
/// version file and the manifest made from them when the server starts.
class AssetStore {
public:
    /// `packaged` says that the folder holds the very files that ship with the client, so that its version is the
    /// project's; any other folder gets a version of its own, and clients fetch what differs.
    AssetStore(std::filesystem::path folder, bool packaged);

    [[nodiscard]] const std::string& versionFile() const { return versionFile_; }
    [[nodiscard]] const std::string& manifestFile() const { return manifestFile_; }
    [[nodiscard]] const assets::Manifest& manifest() const { return manifest_; }

    /// A file by its path in the manifest. Nothing for any other path, so that no request reaches outside.
    [[nodiscard]] std::optional<std::string> file(std::string_view path) const;

private:
    std::filesystem::path folder_;
    assets::Manifest manifest_;
    std::string manifestFile_;
    std::string versionFile_;
};

} // namespace vz
