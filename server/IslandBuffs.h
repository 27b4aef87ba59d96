#pragma once

#include "config/GoodsRow.h"
#include "server/GameState.h"

namespace vz {

// The island buffs of a lord: one record a kind, granted by goods of the buff kind, and the figures they change
// while they work.

/// Goods of this kind start the island buff of the row that lists them.
inline constexpr int BUFF_GOODS = 10;
/// The kinds whose effect the rules apply; the others are for show.
inline constexpr int PEACE_BUFF = 34;
inline constexpr int GATHER_BUFF = 81;
inline constexpr int MARCH_LIMIT_BUFF = 2;

/// The strength of the lord's buff of this kind while it works, else 0.
[[nodiscard]] double workingBuff(const GameState& state, const Lord& lord, int type);

/// Starts the buff that the goods grant, for their `para` seconds at their `para2` per cent. A running buff of
/// the same strength runs on that much longer; one of another strength gives way to the new one. A peace shield
/// also protects the castle. Refused for goods that grant no buff.
BuffRecord grantBuff(GameState& state, Lord& lord, const GoodsRow& goods);

/// A lord who attacks or scouts gives up his own peace: the shield and the protection of his castle.
void breakPeace(GameState& state, Lord& lord);

/// Castles whose shield has run out are open to attack again; a newcomer's first peace ends with his shield.
void liftEndedShields(GameState& state);

} // namespace vz
