#pragma once

#include "model/MarchView.h"
#include "protocol/MarchRecords.h"
#include "protocol/WorldRecords.h"

#include <span>

namespace vz {

class AllianceProxy;
class BuffProxy;
class MerchantProxy;
class StoreRequests;
class UserProxy;
class WorldProxy;

/// Turns the server's fleet movements into changes of the world scene: whose each fleet is, what a returning fleet
/// did at its target, the player's own march list, and fleets that arrive and camp. Until a world scene has been
/// handed over it does nothing.
class MarchProxy {
public:
    struct Stores {
        const UserProxy* user;
        const AllianceProxy* alliance;
        WorldProxy* world;
        BuffProxy* buffs;
        MerchantProxy* merchant;
        StoreRequests* requests;
    };

    explicit MarchProxy(Stores stores) : stores_(stores) {}

    /// The world scene that draws from now on; each new one replaces the last, and null forgets it.
    void init(MarchView* view) { view_ = view; }
    [[nodiscard]] MarchView* view() const { return view_; }

    void update(MarchRecord march);
    void addCamp(CampRecord camp);
    void updateMerchant(MerchantMarch voyage);
    /// The answer listing every fleet, camp and voyage in sight.
    void setAll(std::span<const MarchRecord> marches, std::span<const CampRecord> camps,
                std::span<const MerchantMarch> voyages);

    /// The army overview shows it as the number of marches.
    [[nodiscard]] static int getMarchCount() { return 1; }

private:
    [[nodiscard]] bool isSelf(std::int64_t uid) const;
    void settleReturn(const MarchRecord& march);

    Stores stores_;
    MarchView* view_ = nullptr;
};

} // namespace vz
