#pragma once

#include <cstdint>
#include <optional>

namespace vz {

/// Amounts of the four resources, each of which may be absent. Whether they are totals or amounts to add is the
/// message's to say.
struct ResourceAmounts {
    std::optional<std::int64_t> food;
    std::optional<std::int64_t> stone;
    std::optional<std::int64_t> metal;
    std::optional<std::int64_t> oil;
};

} // namespace vz
