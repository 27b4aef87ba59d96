#pragma once

#include "engine/scene/Node.h"
#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
struct FishRow;

/// The sheet of one own cage as it was when opened: the fish, the time to its next harvest and to its hunger, the
/// next harvest with the bonuses that make it, and release or reclaim; an empty cage offers to breed a fish. The
/// world scene applies the answers of what it sends.
class PopupCageDetail : public PopupLayer {
public:
    PopupCageDetail(Client& client, const WorldObject& cage);

private:
    void showFish(const CageFish& fish);
    void showEmpty();
    /// Counts both waits down by a second; true once both are over.
    bool tick();
    void showJoints(int count, bool hasCastle);
    void askRelease();

    Client& client_;
    WorldObject cage_;
    LayoutRoot& root_;
    const FishRow* fish_ = nullptr;
    std::int64_t outputLeft_ = 0;
    std::int64_t hungerLeft_ = 0;
    std::optional<ActionId> ticker_;
};

} // namespace vz
