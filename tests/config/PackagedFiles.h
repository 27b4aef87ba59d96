#pragma once

#include "config/ReadFile.h"

#include <fstream>
#include <map>
#include <sstream>

namespace vz::test {

/// Reads the files that ship with the game.
inline std::optional<std::string> readPackaged(std::string_view path) {
    std::ifstream file(std::string(PACKAGED_RES) + "/" + std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Files held in memory, as a downloaded update would provide them.
inline ReadFile readFrom(std::map<std::string, std::string, std::less<>> files) {
    return [files = std::move(files)](std::string_view path) -> std::optional<std::string> {
        const auto file = files.find(path);
        if (file == files.end()) return std::nullopt;
        return file->second;
    };
}

} // namespace vz::test
