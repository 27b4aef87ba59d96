#pragma once

#include "config/ReadFile.h"
#include "config/RingMenus.h"
#include "core/Log.h"

#include <span>
#include <string_view>

namespace vz {

/// Reads a ring-menu table, an object from state key to its list of {`icon`, `name`}; empty when no copy loads.
[[nodiscard]] RingMenus loadRingMenus(std::string_view path, std::span<const ReadFile> sources, Log& log);

} // namespace vz
