#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// Reads a data file by its path below `res/`, or gives nothing when it has no such file.
using ReadFile = std::function<std::optional<std::string>(std::string_view path)>;

} // namespace vz
