#pragma once

#include "server/GameState.h"

#include <cstdint>
#include <string_view>

namespace vz {

// Who belongs to which alliance, at what rank. Each change is written to the lord, to his alliance's member list
// and to his castle on the sea, which every player is told of.

namespace rank {
inline constexpr int MEMBER = 1;
/// Officers and the leader run the alliance: they invite, promote, demote and kick those below them.
inline constexpr int OFFICER = 4;
inline constexpr int LEADER = 5;
} // namespace rank

/// Members that an alliance may hold.
inline constexpr std::size_t MEMBER_LIMIT = 50;
/// The longest alliance name and notice, in characters.
inline constexpr std::size_t LONGEST_NAME = 20;
inline constexpr std::size_t LONGEST_NOTICE = 20;

/// The lord's alliance, refused when he has none.
[[nodiscard]] Alliance& allianceOf(GameState& state, const Lord& lord);
/// A name is 1 to 20 characters of valid text without control characters, and no other alliance bears it.
[[nodiscard]] bool isNameAvailable(const GameState& state, std::string_view name);

/// Takes the lord in at the lowest rank; refused when he is in an alliance or it is full.
void joinAlliance(GameState& state, Lord& lord, Alliance& alliance);
/// Takes the lord out, with no alliance and no rank.
void leaveAlliance(GameState& state, Lord& lord);
/// Ends the alliance: every member is left without one, and those but the leader are told so.
void dismissAlliance(GameState& state, Alliance& alliance);

} // namespace vz
