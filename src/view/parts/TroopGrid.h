#pragma once

#include "core/Geometry.h"
#include "protocol/CastleRecords.h"

#include <optional>
#include <span>
#include <string_view>

namespace vz {

class Client;
class ListView;

/// How one troop grid draws its entries: the piece of an entry, the names of its count, name and picture, and
/// where in a row its two entries stand.
struct TroopGridLook {
    std::string_view entry;
    std::string_view count;
    std::string_view name;
    std::string_view picture;
    Size row;
    double leftX = 0;
    /// Where the second entry of a row stands; unset, it stands just right of the first one's ground.
    std::optional<double> rightX;
};

/// Fills the list with troop entries, two to a row from the top in the order given; the last row of an odd
/// list holds its entry on the left.
void fillTroopGrid(ListView& list, Client& client, std::span<const ArmyEntry> troops, const TroopGridLook& look);

} // namespace vz
