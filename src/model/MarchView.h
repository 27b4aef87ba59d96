#pragma once

#include "config/Text.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <variant>

namespace vz {

/// A fleet as the map draws it: a march, a camp, or a merchant voyage.
using DrawnMarch = std::variant<MarchRecord, CampRecord, MerchantMarch>;

/// What the march store asks of the world scene: the fleets it draws, the player's own march list and the tiles
/// that changed.
class MarchView {
public:
    /// Draws a fleet, or draws it afresh.
    virtual void addMarch(const DrawnMarch& march) = 0;
    virtual void removeMarch(std::int64_t id) = 0;
    /// Adds or renews a row of the own march list.
    virtual void addMarchTip(const DrawnMarch& march) = 0;
    virtual void removeMarchTip(std::int64_t id) = 0;
    /// Renews the merchant ship's row of the own march list.
    virtual void updateMerchantTip() = 0;
    /// Draws one tile afresh from the object cache.
    virtual void updatePoint(int x, int y) = 0;
    virtual void toast(Text text) = 0;

protected:
    ~MarchView() = default;
};

} // namespace vz
