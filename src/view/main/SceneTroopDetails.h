#pragma once

#include "protocol/CastleRecords.h"
#include "view/base/SceneBase.h"

#include <span>

namespace vz {

class Client;
class LayoutRoot;
class ListView;

/// The whole army on one screen: how many troops in all and at home, the marches, the food they eat an hour, the
/// wounded against the hospitals' room, and the troops at home by the barracks that trains them. It shows the
/// stores as they were when it opened.
class SceneTroopDetails : public SceneBase {
public:
    /// Cells a row in each barracks' block.
    static constexpr int CELLS_A_ROW = 3;

    explicit SceneTroopDetails(Client& client);

private:
    void initSummary();
    void initTroops();
    void initTroopItem(LayoutRoot& cell, const ArmyEntry& troop);
    void addBlock(std::span<const ArmyEntry> troops);

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
};

} // namespace vz
