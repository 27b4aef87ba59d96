#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vz {

/// A file that takes the place of `target` only when it is whole: it is written beside it and renamed over it,
/// so that a crash at any moment leaves either the old file or the new one. Dropped uncommitted, it is deleted.
class TemporaryFile {
public:
    /// Creates the folders up to the target as needed. Empty when the file cannot be made.
    [[nodiscard]] static std::optional<TemporaryFile> create(const std::filesystem::path& target, unsigned mode = 0644);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    ~TemporaryFile();

    [[nodiscard]] bool write(std::string_view bytes);

    /// Flushes the bytes to the disk and renames the file over the target. False, and nothing replaced, on failure.
    [[nodiscard]] bool commit();

    [[nodiscard]] const std::filesystem::path& target() const { return target_; }

private:
    TemporaryFile(int descriptor, std::filesystem::path path, std::filesystem::path target)
        : descriptor_(descriptor), path_(std::move(path)), target_(std::move(target)) {}
    void discard();

    int descriptor_ = -1;
    std::filesystem::path path_;
    std::filesystem::path target_;
};

} // namespace vz
