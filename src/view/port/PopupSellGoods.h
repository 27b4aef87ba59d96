#pragma once

#include "protocol/MarchRecords.h"
#include "view/base/PopupLayer.h"
#include "view/parts/QuantityPicker.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;

/// How many of a ware of the hold to sell to the port, all of them at first, at the port's price. The sale is
/// recorded as it is sent, so that its result can show the profit over what the wares cost.
class PopupSellGoods : public PopupLayer {
public:
    PopupSellGoods(Client& client, int x, int y, const CargoEntry& entry, std::int64_t price);

private:
    void show(std::int64_t amount);

    Client& client_;
    int x_;
    int y_;
    CargoEntry entry_;
    std::int64_t price_;
    LayoutRoot& root_;
    std::optional<QuantityPicker> picker_;
};

} // namespace vz
