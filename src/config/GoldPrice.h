#pragma once

#include "config/Resources.h"

#include <cstdint>

/// What gold buys: the end of a wait, and resources that a lord lacks. The server charges these prices and the
/// client shows them.
namespace vz::gold {

/// Gold to finish a wait of `seconds` at once: 0 for less than a second, else at least 1. Long waits cost less a
/// second.
[[nodiscard]] std::int64_t forTime(double seconds);

/// Gold to buy the amounts: each resource is rounded up by itself.
[[nodiscard]] std::int64_t forResources(const Resources& lacking);

} // namespace vz::gold
