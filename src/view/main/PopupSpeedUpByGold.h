#pragma once

#include "protocol/CastleRecords.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class TextBox;

/// Finishes a building's job at once for gold, at a price that falls every second with the time left. The server
/// prices the request itself when it comes.
class PopupSpeedUpByGold : public PopupLayer {
public:
    /// Null for a slot without a building. A job already over gives a popup of its dim alone.
    [[nodiscard]] static std::unique_ptr<PopupSpeedUpByGold> create(Client& client, int pos);

    [[nodiscard]] std::int64_t left() const { return left_; }

private:
    PopupSpeedUpByGold(Client& client, const BuildingRecord& building);

    void build();
    void step();
    void pay();
    template <class Command, class Handler>
    void closeOn(Handler handler);

    Client& client_;
    BuildingRecord building_;
    std::int64_t left_ = 0;
    TextBox* time_ = nullptr;
    TextBox* price_ = nullptr;
    std::optional<ActionId> ticking_;
};

} // namespace vz
