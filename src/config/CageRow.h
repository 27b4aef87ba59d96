#pragma once

namespace vz {

/// A fish cage of one level.
struct CageRow {
    int lv = 0;
    /// Full durability: a cage whose value is below it is broken.
    int life = 0;
    /// The output bonus, as a fraction.
    double addbuf = 0;
};

} // namespace vz
