#pragma once

#include "config/QuestRow.h"
#include "config/TextTable.h"

#include <string>

namespace vz {

/// A quest's title as every screen shows it: its format text filled with the target, or with the level and then
/// the count for a quest that asks for buildings of a level.
[[nodiscard]] std::string questTitle(const TextTable& texts, const QuestRow& quest);

} // namespace vz
