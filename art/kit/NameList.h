#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vz::art {

/// One file that the game asks for by name, and for a sprite sheet the frames it must hold.
struct NamedFile {
    std::string family;
    std::string file;
    std::vector<std::string> frames;
};

/// Reads the list of names: `[family]` starts a family, then one file a line, a sheet followed by `:` and its
/// frames. Braces stand for several names: `fish{1..16}.png` for sixteen, `{01..12}` keeping the leading zero,
/// and `btn_{green,blue}.png` for two.
[[nodiscard]] std::vector<NamedFile> readNameList(const std::filesystem::path& path);

/// Every name that a pattern stands for, in order.
[[nodiscard]] std::vector<std::string> expand(const std::string& pattern);

} // namespace vz::art
