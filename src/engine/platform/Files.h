#pragma once

#include "core/Log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// Files by relative name, looked up along a search path on which the writable folder comes before the packaged
/// files: what an update saves there shadows the packaged file of the same name.
class Files {
public:
    /// `packaged` holds the packaged "res" and "src". The writable folder is made when it is missing.
    Files(Log& log, const std::filesystem::path& packaged, std::filesystem::path writable);

    /// The folder that holds the running program's "bin", where its packaged files lie beside it.
    [[nodiscard]] static std::filesystem::path besideProgram();

    /// The user's own data folder for this game, made when it is missing.
    [[nodiscard]] static std::optional<std::filesystem::path> userDataFolder();

    /// A name that came from outside, as a path that cannot leave the folder it is joined to: relative, with no
    /// "..", no empty or "." part and no backslash. Empty when the name is refused.
    [[nodiscard]] static std::optional<std::filesystem::path> confine(std::string_view name);

    /// The first file of that name on the search path, if any. Quiet: use it to ask, not to load.
    [[nodiscard]] std::optional<std::filesystem::path> find(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const { return find(name).has_value(); }

    /// As `find`, but a name that is not found is logged, once, as missing.
    [[nodiscard]] std::optional<std::filesystem::path> fullPath(std::string_view name) const;

    /// The whole file, or empty, logged, when it is missing or cannot be read.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    /// As `read`, but quiet, and safe on any thread: for a worker that leaves the reporting to the main thread.
    [[nodiscard]] std::optional<std::string> contents(std::string_view name) const;

    /// Where a file of that relative name goes in the writable folder; empty, logged, for a name that would leave it.
    [[nodiscard]] std::optional<std::filesystem::path> writablePath(std::string_view name) const;

    /// Replaces the file of that name in the writable folder, whole or not at all, making its folders.
    [[nodiscard]] bool write(std::string_view name, std::string_view bytes) const;

    [[nodiscard]] bool createFolder(std::string_view name) const;

    [[nodiscard]] const std::filesystem::path& writableFolder() const { return writable_; }
    [[nodiscard]] const std::vector<std::filesystem::path>& searchPath() const { return searchPath_; }

private:
    Log& log_;
    std::filesystem::path writable_;
    std::vector<std::filesystem::path> searchPath_;
};

} // namespace vz
