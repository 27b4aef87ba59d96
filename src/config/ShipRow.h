#pragma once

namespace vz {

/// The merchant ship at one castle level.
struct ShipRow {
    int lv = 0;
    /// The ware units that the ship carries.
    int weight = 0;
};

} // namespace vz
