#pragma once

#include "core/Log.h"

#include <nlohmann/json_fwd.hpp>

#include <source_location>
#include <string_view>

namespace vz {

/// Writes a listing of a value to the log, one line per entry, entries sorted by key and their values aligned,
/// nested records below `depth` cut off. For diagnostics: every server message is listed this way.
void dump(Log& log, const nlohmann::json& value, std::string_view name = "<var>", int depth = 3,
          std::source_location caller = std::source_location::current());

} // namespace vz
