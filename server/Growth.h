#pragma once

#include "server/GameState.h"

#include <cstdint>

namespace vz {

// How a lord grows: experience that fills his levels, and the power that levels, buildings and troops bring.

/// The power of a lord as the tables count it: his level, his buildings and his troops. A lord starts with it;
/// afterwards power only grows, by the gains that his client adds by itself (a level, an upgrade, troops trained
/// or healed), so that his counter and a fresh login agree. Troops lost in battle take none of it away.
[[nodiscard]] std::int64_t powerOf(const GameState& state, const Lord& lord);
/// What troops that come home trained or healed add, as the client counts it: whole units of the kind's power.
void addTroopPower(const GameState& state, Lord& lord, int aid, std::int64_t num);

/// How many more wounded his hospitals take in: the room of each by its level, less those they hold or heal.
[[nodiscard]] std::int64_t woundedRoom(const GameState& state, const Lord& lord);

/// Adds experience, which counts within the level: each level filled raises him one and is pushed as
/// "User.levelup". The client adds the level's power itself, so only the level and experience travel.
void gainExperience(GameState& state, Lord& lord, std::int64_t exp);

/// Energy returns by itself, one point every few minutes up to the full hundred; `energy_time` marks when the
/// last point came back.
void refreshEnergy(const GameState& state, Lord& lord);

} // namespace vz
