#pragma once

#include "server/GameState.h"

namespace vz {

// The quest slots of a lord: the main line in slot 0 and four side quests. Progress is read from what he holds
// and from the deeds he has done, so a quest that is already met when it comes up is ready at once.

/// The deeds that side quests count, by the quest kind that counts them.
enum class Deed : int { gather = 12, monster = 13, speedUp = 14, harvest = 15, trade = 16 };

void recordDeed(Lord& lord, Deed deed);

/// Brings each running quest's progress up to date; a slot that changed is pushed as "Task.updated".
void updateQuests(GameState& state, Lord& lord);

/// The row of the quest in a slot, or none.
[[nodiscard]] const QuestRow* questIn(const GameState& state, const Lord& lord, std::size_t slot);

} // namespace vz
