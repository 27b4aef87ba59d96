/*
 * Sets up the state the rules share, scales waits and looks up lords.
 */
#include "server/GameState.h"

#include <algorithm>

namespace vz {

GameState::GameState(const Rules& rules, const ServerOptions& options, Clock clock)
    : rules(rules), clock(std::move(clock)), random(options.seed), start(options.start),
      speed(std::max(1, options.speed)) {}

// `speed` is at least 1, so this never divides by zero; at speed 30, 100 seconds become 3.
std::int64_t GameState::duration(std::int64_t seconds) const {
    return std::max<std::int64_t>(1, seconds / speed);
}

Lord* GameState::findLord(std::int64_t uid) {
    const auto found = lords.find(uid);
    return found == lords.end() ? nullptr : &found->second;
}

} // namespace vz
