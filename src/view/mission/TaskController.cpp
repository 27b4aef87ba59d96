/*
 * Takes the player from a quest to the place where it can be done. go() looks for a castle slot
 * that suits the quest's type and hands it to build(), upgradeBuild() or trainArmys(), which pop
 * the screens above the map; with no such slot it pushes the quest's detail instead.
 */
#include "view/mission/TaskController.h"

#include "engine/scene/Director.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeUpgrade.h"
#include "view/mission/MissionRows.h"
#include "view/mission/SceneMissionDetail.h"

namespace vz::taskController {

namespace {

/// Castle sheets lie on the map over its layers.
constexpr int Z_SHEET = 3;

void openSheet(Client& client, std::unique_ptr<Node> sheet) {
    Scene* map = client.director().rootScene();
    // Both checks come before the pop, so without a sheet or a map scene the open screens stay as
    // they are.
    if (!sheet || !map) return;
    client.director().popToRoot();
    map->addChild(std::move(sheet), Z_SHEET);
}

} // namespace

void go(Client& client, Kind kind, int slot, SceneMission* list) {
    const QuestRow* quest = missionRows::questOf(client, slot);
    const BuildingProxy& buildings = client.stores().building();
    std::optional<int> pos;
    if (quest && quest->type == QuestRow::build) pos = buildings.getEmptyPos();
    if (quest && quest->type == QuestRow::upgrade) pos = buildings.getMaxLevelBuildByBid(quest->para1);
    if (quest && quest->type == QuestRow::train) pos = buildings.getCanTrainBuildByArmy(quest->para1);
    // `pos` is set only where `quest` was found, so past this return `quest` is not null.
    if (!pos) {
        client.director().push(std::make_unique<SceneMissionDetail>(client, kind, slot, list));
        return;
    }
    switch (quest->type) {
    case QuestRow::build: return build(client, *pos);
    case QuestRow::upgrade: return upgradeBuild(client, *pos);
    default: return trainArmys(client, *pos);
    }
}

void build(Client& client, int pos) {
    MapView* map = client.map();
    if (!map) return;
    // The castle's slots lie three to a row from this tile: pos 5 gives x + 2 and y + 1.
    const world::Tile castle = client.stores().world().getCoordinate();
    client.director().popToRoot();
    // The free slot's ring menu opens as a tap there would, with the building list one tap away.
    map->jumpAndTouch(castle.x + pos % 3, castle.y + pos / 3);
}

void upgradeBuild(Client& client, int pos) {
    openSheet(client, NodeUpgrade::create(client, pos));
}

void trainArmys(Client& client, int pos) {
    openSheet(client, NodeTrain::create(client, pos));
}

} // namespace vz::taskController
