/*
 * Writes a file under a unique name beside its target and renames it into place on commit. The
 * order is create, write as often as needed, then commit once. An open descriptor marks a file
 * that is still owned and uncommitted; moving or committing sets it to -1, and cleanup then leaves
 * the disk alone.
 */
#include "engine/platform/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace vz {

std::optional<TemporaryFile> TemporaryFile::create(const std::filesystem::path& target, unsigned mode) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing, making the file below fails.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    // A name of its own for each, so that two writers of one target never share a half-written file.
    std::string name = target.string() + ".XXXXXX";
    // Replaces the X's in `name` in place, so afterwards it holds the real path.
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // The file is made readable by its owner alone; this sets exactly `mode`, which the umask does
    // not narrow.
    if (::fchmod(descriptor, static_cast<mode_t>(mode)) != 0) {
        ::close(descriptor);
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return TemporaryFile(descriptor, std::move(name), target);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)),
      target_(std::move(other.target_)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this == &other) return *this;
    // An uncommitted file held so far is deleted before the other is taken over.
    discard();
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    return *this;
}

TemporaryFile::~TemporaryFile() {
    discard();
}

void TemporaryFile::discard() {
    if (descriptor_ < 0) return;
    ::close(std::exchange(descriptor_, -1));
    ::unlink(path_.c_str());
}

bool TemporaryFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero is a failure too, or the loop might never end. A short write goes on instead: 4 of
        // 10 bytes leaves 6 for the next round.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool TemporaryFile::commit() {
    const bool flushed = ::fsync(descriptor_) == 0;
    const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!flushed || !closed || ::rename(path_.c_str(), target_.c_str()) != 0) {
        ::unlink(path_.c_str());
        return false;
    }
    // The rename itself lasts only once the folder that records it reaches the disk.
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    // True even if the folder could not be synced, since the target has been replaced by now.
    return true;
}

} // namespace vz
