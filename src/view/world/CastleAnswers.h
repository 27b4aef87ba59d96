#pragma once

#include "protocol/CastleRecords.h"

#include <functional>
#include <vector>

namespace vz {

class Client;
class Node;
class ObjectLayer;
class OwnCastle;

/// Keeps the own castle on the map in step with the answers of the building, barracks, hospital and well commands,
/// whichever screen sent them: the stores, the troops, the power and water, and what the castle picture shows. The
/// sending screen applies the resource and gold totals.
class CastleAnswers {
public:
    /// What the world scene does for the castle's news.
    struct SceneLinks {
        /// Draws the window of the sea anew.
        std::function<void()> updateWorld;
        /// The experience and power fly to their counters, once the level-up toast has gone.
        std::function<void()> expAndPowerEffect;
    };

    /// Listens, bound to the layer, for as long as the layer lives.
    CastleAnswers(Client& client, ObjectLayer& layer, OwnCastle& castle);

    void setSceneLinks(SceneLinks links) { links_ = std::move(links); }

    /// The flash of a finished upgrade over the building of the slot, for a moment.
    void playUpgradeFlash(int pos);

private:
    void listenToBuildings();
    void listenToBarracks();
    void listenToHospitals();
    void listenToWell();

    /// The own castle's picture, or null while it is not drawn.
    [[nodiscard]] Node* castlePicture() const;
    [[nodiscard]] Node* slotPicture(int pos) const;

    void startBuildingCountdown(const BuildingRecord& building, int expectedStatus);
    void refreshBuilding(const BuildingRecord& building);
    void addUpgradePower(const BuildingRecord& building);
    void addArmyPower(const ArmyEntry& army);
    void startHealCountdowns(const std::vector<BuildingRecord>& hospitals);
    void finishLevelUp(const BuildingRecord& building, bool pose);
    void setPose(int pos, bool upgrading);
    void refreshHealingSigns();

    Client& client_;
    ObjectLayer& layer_;
    OwnCastle& castle_;
    SceneLinks links_;
};

} // namespace vz
