#pragma once

#include "protocol/ProfileMessages.h"

namespace vz {

class Stores;

/// Applies the answer to a reward claim: the claimed quest's resources, gold and items go to the player, once, and
/// the answer's experience, level and slots are taken. The push handler calls it for every such answer, so the
/// reward is credited whichever screen hears it, or none.
void creditQuestReward(Stores& stores, const GetTaskReward::Answer& answer);

} // namespace vz
