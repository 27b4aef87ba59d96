#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// The records of fleets at sea and of the merchant ship.

/// One fleet movement. The marks of whose it is are the client's own, set when the march is received.
struct MarchRecord {
    std::int64_t id = 0;
    std::int64_t uid = 0;
    std::int64_t to_uid = 0; ///< owner of the target, 0 for none
    int type = 0;
    int action = 0;            ///< 1 go, 2 work at the target, 3 back
    std::optional<int> result; ///< on a returning march: 1 win, 2 victory, 3 lose, 4 die
    int from_x = 0;
    int from_y = 0;
    int to_x = 0;
    int to_y = 0;
    int size = 1; ///< side of the target's square
    std::int64_t begin_time = 0;
    std::int64_t end_time = 0;
    bool isSelf = false;
    bool isFriend = false;
    bool isEnemy = false;
};

/// A voyage of a merchant ship, to a port's anchor or home to its owner's castle. A ship that never sailed has a
/// voyage without a start. The last four fields are the client's own, set when the voyage is received.
struct MerchantMarch {
    static constexpr int TYPE = 20;

    std::int64_t uid = 0;
    std::optional<int> from_x;
    std::optional<int> from_y;
    int to_x = 0;
    int to_y = 0;
    std::int64_t begin_time = 0;
    std::int64_t end_time = 0;
    std::string id;
    int size = 2;
    int type = TYPE;
    bool isSelf = false;
};

/// One ware in the ship's hold, with the price paid per unit.
struct CargoEntry {
    int gid = 0;
    std::int64_t num = 0;
    std::int64_t price = 0;
};

struct WarePrice {
    int gid = 0;
    std::int64_t price = 0;
};

/// A port's market: what it sells, what it pays by ware id, and until when these prices hold.
struct PortMarket {
    std::vector<WarePrice> buying;
    std::map<int, std::int64_t> selling;
    std::int64_t end_time = 0;
};

/// The last sale: units sold and the price paid per unit for them.
struct SaleRecord {
    int gid = 0;
    std::int64_t num = 0;
    std::int64_t price = 0;
};

} // namespace vz
