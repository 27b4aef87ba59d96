#pragma once

#include <vector>

namespace vz {

/// One kind of timed castle buff and the items that grant it. Rows are numbered 1 to 8 in list order.
struct IslandBuffRow {
    /// The rows that the client reaches by number.
    enum Number : int { troopFood = 4, gathering = 7, marchLimit = 8 };

    int row = 0;
    /// Matches the `bid` of an active buff record.
    int type = 0;
    int title = 0;
    int desc = 0;
    int tips = 0;
    /// The goods id whose picture shows the buff.
    int icon = 0;
    std::vector<int> contains;
};

} // namespace vz
