#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vz {

/// Reads a packaged or downloaded file by its path below the resource root, or tells that there is none. The engine's
/// search paths decide which copy wins, so a downloaded file shadows the packaged one.
/// Pictures are read on a worker thread, so a reader must be safe to call from two threads at once.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

} // namespace vz
