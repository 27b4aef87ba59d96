#pragma once

#include "protocol/GoodsRecords.h"
#include "view/base/PopupLayer.h"
#include "view/parts/TabBar.h"

#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
struct FishRow;

/// Chooses the fish for an empty own cage: one from the bag, or one bought from the fish market for coins. A tap on
/// a row sends the order and closes; the world scene applies the answer. It opens on the market.
class PopupFishList : public PopupLayer {
public:
    PopupFishList(Client& client, int x, int y);

private:
    void showBag();
    void showMarket();
    /// A row's picture, name and the line of what one harvest brings.
    void dressRow(LayoutRoot& row, int gid);

    Client& client_;
    int x_;
    int y_;
    LayoutRoot& root_;
    ListView& list_;
    /// The bag's fish as they were when the popup opened.
    std::vector<BagEntry> bag_;
    std::optional<TabBar> tabs_;
};

} // namespace vz
