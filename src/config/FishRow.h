#pragma once

#include "config/Resources.h"

namespace vz {

/// A fish that lives in a cage. Its id is also its goods id.
struct FishRow {
    int fid = 0;
    /// The number of the figure drawn in the cage.
    int ani = 0;
    int name = 0;
    /// The harvest of one output: exactly one resource is above 0.
    Resources output;
    /// Seconds from one output to the next, and from a feeding until the fish is hungry again.
    int pTime = 0;
    int hTime = 0;
    /// Feed items that one feeding takes.
    int hProp = 0;
};

} // namespace vz
