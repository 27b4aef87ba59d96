#pragma once

#include <string>

namespace vz {

/// The calls that led to this thread's latest `throw`, innermost first, one on a line.
[[nodiscard]] std::string traceOfLastThrow();

} // namespace vz
