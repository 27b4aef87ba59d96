#pragma once

#include "config/ShopRow.h"
#include "view/base/PopupLayer.h"
#include "view/parts/QuantityPicker.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;

/// Asks how many of a store's goods to buy, up to what the balance pays for, and buys them: for stone on the
/// fish page, for gold on the others. Once the answer is in the stores, the bag holding what was bought, it
/// closes; closed before, it adds nothing.
class PopupBuyItem : public PopupLayer {
public:
    PopupBuyItem(Client& client, const ShopRow& row);

    /// How many the balance pays for, 0 when not even one.
    [[nodiscard]] static std::int64_t mostFor(std::int64_t balance, std::int64_t price);
    [[nodiscard]] std::int64_t quantity() const { return picker_->amount(); }

private:
    [[nodiscard]] bool byStone() const { return row_.shopPage == ShopRow::fish; }
    void showPrice();
    void buy();

    Client& client_;
    const ShopRow& row_;
    LayoutRoot& root_;
    std::optional<QuantityPicker> picker_;
};

} // namespace vz
