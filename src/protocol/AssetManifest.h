#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// The asset server's version file and manifest. Both are data: they are parsed, never run.
namespace assets {

/// Relative path to tag, sorted by path.
using Manifest = std::map<std::string, std::string, std::less<>>;

/// `return "0.2.11"`: the version, or empty when the text has another form.
[[nodiscard]] std::optional<std::string> parseVersion(std::string_view text);

/// `return { ["res/a.png"]="33da", ... }`. Empty when the text has another form, or when any path is not a plain
/// relative path below "res/" or "src/": a manifest that could write elsewhere is refused whole.
[[nodiscard]] std::optional<Manifest> parseManifest(std::string_view text);

[[nodiscard]] bool isSafePath(std::string_view path);

/// The key under which a file's tag is stored: every character but ASCII letters and digits becomes "_".
[[nodiscard]] std::string fileKey(std::string_view path);

/// The tag of a file's content: four lowercase hexadecimal digits of its hash. Equal contents have equal tags; a
/// change is missed only in one case of 65,536.
[[nodiscard]] std::string tagOf(std::string_view content);

/// The manifest of the files below a folder of "res/" files: hidden files, and the version file and manifest
/// themselves, are left out.
[[nodiscard]] Manifest manifestOf(const std::filesystem::path& resFolder);

inline constexpr std::string_view VERSION_FILE = "version.lua";
inline constexpr std::string_view MANIFEST_FILE = "project.lua";

/// What `parseManifest` reads, for the manifest that the build writes.
[[nodiscard]] std::string formatManifest(const Manifest& manifest);
[[nodiscard]] std::string formatVersion(std::string_view version);

} // namespace assets
} // namespace vz
