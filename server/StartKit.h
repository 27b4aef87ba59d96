#pragma once

#include "server/GameState.h"

namespace vz {

// What a player's lord holds on his first day: enough to try every screen at once as a newcomer, or a castle
// grown for months as a veteran. The castle and the lord's record are already in place.

void giveNewcomerStart(GameState& state, Lord& lord);
void giveVeteranStart(GameState& state, Lord& lord);
/// The reports and letters that a veteran's months at sea have left in his mailbox.
void writePastMail(GameState& state, Lord& lord);

} // namespace vz
