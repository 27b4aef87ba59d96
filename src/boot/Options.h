#pragma once

#include "view/base/Client.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vz {

/// What a run is started with: the command line, and the same settings from the environment.
struct Options {
    ClientSettings client;
    std::filesystem::path dataDir;
    /// Empty: the largest portrait window, up to 640 by 1136, that fits the display.
    Size window;
};

/// The options of the command line, each also readable from VAZEROZ_ and its name in capitals. A bad option
/// is one clear line on standard error and the exit status in `exitStatus`: 2, or 0 for --help.
[[nodiscard]] std::optional<Options> parseOptions(int argc, const char* const* argv,
                                                  std::span<const Platform> platforms, int& exitStatus);

} // namespace vz
