/*
 * Turns relative names into paths and reads or writes whole files. Lookups and writes both pass
 * the name through `confine` before joining it to a folder. Reading takes the first match along
 * the search path, while writing goes only to the writable folder. Failures come back as empty
 * results or false rather than as exceptions from the filesystem calls that take an error code.
 */
#include "engine/platform/Files.h"

#include "engine/platform/TemporaryFile.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

namespace vz {

namespace fs = std::filesystem;

Files::Files(Log& log, const fs::path& packaged, fs::path writable) : log_(log), writable_(std::move(writable)) {
    std::error_code error;
    fs::create_directories(writable_, error);
    if (error) log_.warn("{}: cannot make the writable folder: {}", writable_.string(), error.message());
    // The order decides which file wins: "a.png" in the writable folder or its "res" is found
    // before the packaged "res/a.png".
    searchPath_ = {writable_, writable_ / "res", writable_ / "src", packaged / "res", packaged / "src"};
}

fs::path Files::besideProgram() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return fs::current_path();
    // SDL's path ends in a separator, so the first step only strips it: "/game/bin/" becomes
    // "/game/bin", then "/game".
    return fs::path(base.get()).parent_path().parent_path();
}

std::optional<fs::path> Files::userDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "vazeroz"), SDL_free);
    if (!folder) return std::nullopt;
    return fs::path(folder.get());
}

std::optional<fs::path> Files::confine(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return std::nullopt;
    // The system would cut the name at a zero byte and open a different file from the one checked.
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path path(name);
    for (const fs::path& part : path) {
        // Whole parts are compared, so "a/../b" is refused but "..b" passes. A trailing slash
        // gives an empty last part and is refused too.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
    }
    return path;
}

std::optional<fs::path> Files::find(std::string_view name) const {
    const auto relative = confine(name);
    if (!relative) return std::nullopt;
    std::error_code error;
    for (const fs::path& folder : searchPath_) {
        fs::path candidate = folder / *relative;
        // With an error code the test does not throw; a folder that cannot be searched counts as
        // having no such file.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> Files::fullPath(std::string_view name) const {
    auto path = find(name);
    if (!path) log_.reportMissing(std::string(name));
    return path;
}

std::optional<std::string> Files::read(std::string_view name) const {
    auto bytes = contents(name);
    // A second lookup tells a file that exists but failed to read from one that was not found.
    if (!bytes) log_.reportMissing(std::string(name), exists(name) ? "cannot be read" : "not found");
    return bytes;
}

std::optional<std::string> Files::contents(std::string_view name) const {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ifstream stream(*path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // A stream that did not open also yields no bytes, so it is told apart here; a file that is
    // really empty gives an empty string, not an empty optional.
    if (!stream.is_open() || stream.bad()) return std::nullopt;
    return bytes;
}

std::optional<fs::path> Files::writablePath(std::string_view name) const {
    const auto relative = confine(name);
    if (!relative) {
        log_.warn("refused to write outside the writable folder: \"{}\"", name);
        return std::nullopt;
    }
    return writable_ / *relative;
}

bool Files::write(std::string_view name, std::string_view bytes) const {
    const auto path = writablePath(name);
    if (!path) return false;
    auto file = TemporaryFile::create(*path);
    // Each step runs only if the one before succeeded, so a partial write is never committed.
    if (file && file->write(bytes) && file->commit()) return true;
    log_.warn("{}: cannot be written", path->string());
    return false;
}

bool Files::createFolder(std::string_view name) const {
    const auto path = writablePath(name);
    if (!path) return false;
    std::error_code error;
    fs::create_directories(*path, error);
    // `create_directories` returns false for a folder that already exists, so success is judged by
    // the error code alone.
    return !error;
}

} // namespace vz
