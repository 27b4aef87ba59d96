#pragma once

#include <string_view>

namespace vz {

/// Whether a name shows under what the player typed in a search line: everything shows for an empty search, and
/// letters match whatever their case.
[[nodiscard]] bool matchesSearch(std::string_view name, std::string_view search);

} // namespace vz
