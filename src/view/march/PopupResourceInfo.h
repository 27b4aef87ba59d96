#pragma once

#include "model/Gathering.h"
#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;

/// A resource isle's sheet. For a free isle or another lord's it says what the isle holds; for the player's own
/// gathering it counts, once a second, what the fleet has gathered and what is left, shows the gathering boost,
/// and lists the troops at work. The count closes the sheet when the isle is empty or the boost runs out.
class PopupResourceInfo : public PopupLayer {
public:
    /// The plain sheet; null for an object that is no resource isle.
    [[nodiscard]] static std::unique_ptr<PopupResourceInfo> create(Client& client, const WorldObject& point);
    /// The gathering sheet of the player's own fleet, which began at `beginTime` and gathers at `speed`.
    [[nodiscard]] static std::unique_ptr<PopupResourceInfo> create(Client& client, const WorldObject& point,
                                                                   std::int64_t beginTime, double speed);

protected:
    void onEnter() override;

private:
    PopupResourceInfo(Client& client, const WorldObject& point, const char* layout);

    void showPlain();
    void showGathering(double speed);
    void showBoost();
    /// Counts once, at opening and then each second; only the second's count closes the sheet.
    void tick(bool mayClose);

    Client& client_;
    WorldObject point_;
    LayoutRoot& root_;
    std::int64_t beginTime_ = 0;
    std::optional<GatherRates> rates_;
    /// The boost's seconds left, counted down once a second while it works.
    std::optional<std::int64_t> boostLeft_;
};

} // namespace vz
