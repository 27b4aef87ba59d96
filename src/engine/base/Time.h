#pragma once

namespace vz {

inline constexpr double FRAME_SECONDS = 1.0 / 60;

/// Sixty frames do not sum to exactly one second; a deadline this near counts as reached.
inline constexpr double TIME_SLACK = 1e-9;

} // namespace vz
