#pragma once

namespace vz {

class Client;
class SceneMission;

/// Where a quest's Go button leads: the free castle slot of a build quest, the upgrade sheet of the building of an
/// upgrade quest, the training sheet of a troop quest, and the quest's detail screen for any other quest or when
/// no building fits.
namespace taskController {

/// A quest of the main line (kind 1, slot 0) or a side quest (kind 2, slots 1 to 4).
enum Kind : int { main = 1, side = 2 };

/// Follows the quest of the slot; `list` is the quest list it was asked from, if any.
void go(Client& client, Kind kind, int slot, SceneMission* list = nullptr);

/// Back to the map, centred on the castle's free slot, with its ring menu open.
void build(Client& client, int pos);
/// Back to the map, with the upgrade sheet of the building in the slot.
void upgradeBuild(Client& client, int pos);
/// Back to the map, with the training sheet of the barracks in the slot.
void trainArmys(Client& client, int pos);

} // namespace taskController

} // namespace vz
