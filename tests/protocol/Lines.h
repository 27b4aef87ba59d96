#pragma once

#include "core/Log.h"

#include <string>
#include <vector>

namespace vz {

/// A log whose lines a test reads.
struct Lines {
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

} // namespace vz
