#pragma once

#include "protocol/MerchantMessages.h"
#include "view/base/SceneBase.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
struct PortRow;

/// One port: the prices of its period and the time they have left, what it sells, the ship's hold with what it
/// pays for each ware, and the ship's load. While the ship lies here the player buys and sells; otherwise the ship
/// can be sent here. Every trade builds the screen afresh, a sale with its result shown.
class ScenePort : public SceneBase {
public:
    /// Nothing for a tile that holds no port.
    [[nodiscard]] static std::unique_ptr<ScenePort> create(Client& client, int x, int y,
                                                           std::optional<SellWares::Answer> sale = {});

protected:
    void onEnter() override;

private:
    ScenePort(Client& client, const PortRow& port, int x, int y, std::optional<SellWares::Answer> sale);

    void showHeader();
    void listenToAnswers();
    void askMarket();
    void rebuild();
    void showMarket();
    void showHold();
    void tick(std::int64_t now);
    void sail();
    /// The star of the ware's grade and the rest of its row.
    void dressRow(LayoutRoot& row, int gid, std::int64_t price);

    Client& client_;
    const PortRow& port_;
    int x_;
    int y_;
    std::int64_t portId_;
    std::optional<SellWares::Answer> sale_;
    LayoutRoot& root_;
    ListView& market_;
    ListView& hold_;
    bool inPort_;
    std::int64_t capacity_;
    /// A market request is out and no answer has brought new prices yet.
    bool asking_ = false;
    /// The end of the price period for whose running out the market was last asked: one request a period.
    std::optional<std::int64_t> askedAtEnd_;
    bool counting_ = false;
    bool entered_ = false;
};

} // namespace vz
