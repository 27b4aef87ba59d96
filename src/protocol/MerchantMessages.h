#pragma once

#include "protocol/MarchRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vz {

// The merchant ship: port markets, trade and speeding up its voyage.

/// Sends the merchant ship to the port anchored at (`x`, `y`).
struct MerchantGo {
    static constexpr std::string_view method = "Merchant.go";
    int x = 0;
    int y = 0;
    struct Answer {
        std::int64_t water = 0; ///< the new total
        int energy = 0;         ///< the new total
        std::optional<std::int64_t> energy_time;
        int x = 0;
        int y = 0;
    };
};

/// A port's market; the client keeps it until its `end_time`.
struct GetPortMarket {
    static constexpr std::string_view method = "Merchant.getPort";
    int x = 0;
    int y = 0;
    struct Answer : PortMarket {};
};

/// Buys `num` units of a ware at the port on (`x`, `y`).
struct BuyWares {
    static constexpr std::string_view method = "Merchant.buyGoods";
    int x = 0;
    int y = 0;
    int gid = 0;
    std::int64_t num = 0;
    struct Answer {
        std::int64_t stone = 0; ///< the new total
        int gid = 0;
        std::int64_t num = 0;   ///< the ware's count in the hold
        std::int64_t price = 0; ///< the price paid per unit, as the hold records it
    };
};

/// Sells `num` units of a ware at the port on (`x`, `y`).
struct SellWares {
    static constexpr std::string_view method = "Merchant.sellGoods";
    int x = 0;
    int y = 0;
    int gid = 0;
    std::int64_t num = 0;
    struct Answer {
        std::int64_t stone = 0; ///< stone received after tax, an amount to add
        std::int64_t tax = 0;
        int gid = 0;
        std::int64_t num = 0; ///< the ware's count left in the hold
    };
};

/// Speeds the ship's voyage up with an owned item.
struct QuickenMerchantByProps {
    static constexpr std::string_view method = "Merchant.quickenByProps";
    int gid = 0;
    struct Answer {
        MerchantMarch march;
        int gid = 0;
        std::int64_t num = 0; ///< the item's new count
    };
};

struct QuickenMerchantByGold {
    static constexpr std::string_view method = "Merchant.quickenByGold";
    int gid = 0;
    struct Answer {
        MerchantMarch march;
        std::int64_t gold = 0; ///< the new total
    };
};

} // namespace vz
