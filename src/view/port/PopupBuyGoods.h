#pragma once

#include "protocol/MarchRecords.h"
#include "view/base/PopupLayer.h"
#include "view/parts/QuantityPicker.h"

#include <cstdint>
#include <optional>

namespace vz {

class Button;
class Client;
class LayoutRoot;

/// How many of a port's ware to buy: at most what the hold has room for and the coins pay for. The port screen
/// hears the answer and builds itself afresh, which takes the dialog with it.
class PopupBuyGoods : public PopupLayer {
public:
    PopupBuyGoods(Client& client, int x, int y, const WarePrice& offer);

    /// The most that can be bought: the free room of the hold, and the whole units that the coins pay for.
    [[nodiscard]] static std::int64_t most(std::int64_t capacity, std::int64_t load, std::int64_t stone,
                                           std::int64_t price);

private:
    void show(std::int64_t amount);

    Client& client_;
    int x_;
    int y_;
    WarePrice offer_;
    LayoutRoot& root_;
    Button& confirm_;
    std::int64_t most_;
    std::optional<QuantityPicker> picker_;
};

} // namespace vz
