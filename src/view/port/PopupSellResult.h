#pragma once

#include "protocol/MerchantMessages.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;

/// What a sale came to: its value, the port's tax, and the profit over what the sold wares cost. A profit sends
/// coins flying to the top of the window.
class PopupSellResult : public PopupLayer {
public:
    PopupSellResult(Client& client, const SellWares::Answer& sale);

    struct Sums {
        std::int64_t gross = 0;
        std::int64_t profit = 0;
        /// Per cent of what the wares cost; none when they cost nothing.
        std::optional<double> rate;
    };
    [[nodiscard]] static Sums sums(const SellWares::Answer& sale, const SaleRecord& recorded);

protected:
    void onEnter() override;

private:
    void flyCoins(Node& from);

    Client& client_;
    Sums sums_;
    bool flown_ = false;
};

} // namespace vz
