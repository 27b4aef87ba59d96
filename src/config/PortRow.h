#pragma once

#include <string>

namespace vz {

/// A merchant port, keyed by the tile id of its anchor.
struct PortRow {
    int x = 0;
    int y = 0;
    int name = 0;
    /// The picture "world/port_<animations>.png".
    std::string animations;
};

} // namespace vz
