#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "protocol/CastleRecords.h"

#include <vector>

namespace vz {

class Client;

/// The life on the player's own castle picture: its nine buildings, the well's pick-up icon, the citizens, the sign
/// over an idle barracks, the fires of a burning castle, and the soldiers and water that a collection sets off.
/// Everything it draws hangs on the castle picture and goes with it; its timers run on the host, the object layer.
class OwnCastle {
public:
    OwnCastle(Client& client, Node& host) : client_(client), host_(host) {}

    /// Draws the buildings of the building store, and the citizens and sign, on a new own castle picture.
    void initBuilding(Node& castle);
    /// Shows the well's pick-up icon on the slot once enough water has gathered.
    void initProductBuilding(Node& castle, int pos);
    /// Fires on some of the buildings of a castle that burns.
    void burnBuildings(Node& castle);
    /// Soldiers of the barracks kind march from its slot to the main building.
    void addSoldierEffect(Node& castle, int bid, int pos);
    /// Water flies from the well's slot to the water counter of the running scene.
    void addGainWaterEffect(Node& castle, int pos);

    void refreshFreeBarracks();
    [[nodiscard]] const std::vector<BuildingRecord>& freeBarracks() const { return freeBarracks_; }

    /// The building picture of a slot on the castle picture, or null.
    [[nodiscard]] static Node* slotPicture(const Node& castle, int slot);
    /// The picture number of a building kind at a level.
    [[nodiscard]] static int buildingStage(int bid, int lv);

private:
    void drawSlot(Node& castle, const BuildingRecord& building);
    void startCitizens(Node& castle);
    void walk(Handle<Node> castle, int route, int step);
    void showSleepSign(Node& castle);
    void placeSleepSign(Node& sign);

    Client& client_;
    Node& host_;
    /// The idle barracks, over one of which the sleep sign shows.
    std::vector<BuildingRecord> freeBarracks_;
};

} // namespace vz
