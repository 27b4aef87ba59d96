#pragma once

#include <string>

namespace vz {

/// A ware that the merchant ship trades, by ware id 1 to 40.
struct WareRow {
    int gid = 0;
    /// The picture "merchant/<icon>.png".
    std::string icon;
    int name = 0;
    /// The grade, shown as that many of five stars.
    int level = 0;
    /// The base price against which port prices are shown in percent.
    int price = 0;
};

} // namespace vz
