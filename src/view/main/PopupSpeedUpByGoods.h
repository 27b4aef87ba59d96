#pragma once

#include "protocol/CastleRecords.h"
#include "protocol/GoodsRecords.h"
#include "view/base/ModalLayer.h"
#include "view/parts/CountdownBar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vz {

class Client;
class ImageView;
class LayoutRoot;
class ListView;

/// Shortens a building's job with the speed-up items the player owns, one item a tap, each taking its seconds off.
/// A page over the map, not a screen of its own, so that the map keeps hearing the answers.
class PopupSpeedUpByGoods : public ModalLayer {
public:
    static constexpr int FIRST_ITEM = 2001;
    static constexpr int LAST_ITEM = 2025;

    /// Null for a slot without a building. A job already over gives a page that closes at once.
    [[nodiscard]] static std::unique_ptr<PopupSpeedUpByGoods> create(Client& client, int pos);

    /// A span of seconds as an item names it: "45s", "5m", "2h", "1.0d".
    [[nodiscard]] static std::string shortTime(double seconds);

    [[nodiscard]] std::int64_t left() const { return left_; }
    [[nodiscard]] const std::vector<BagEntry>& items() const { return items_; }

private:
    PopupSpeedUpByGoods(Client& client, const BuildingRecord& building);

    void fillList();
    void step();
    void use(int gid);
    void used(const BuildingRecord* building, int gid, std::int64_t num);

    Client& client_;
    BuildingRecord building_;
    LayoutRoot& root_;
    ListView& list_;
    ImageView& timeIcon_;
    CountdownBar countdown_;
    std::int64_t left_ = 0;
    std::int64_t total_ = 0;
    std::vector<BagEntry> items_;
    std::optional<ActionId> ticking_;
};

} // namespace vz
