#pragma once

#include "server/Game.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vz {

/// The game port, on loopback: frames of a 2-byte big-endian length and a payload, from any number of clients.
/// Accepting, reading, the rules and writing all run on the one thread that calls `run`.
class GameLink {
public:
    struct Handlers {
        std::function<Game::Outcome(Game::LinkId, std::string_view text)> receive;
        std::function<void(Game::LinkId)> closed;
        /// Called every tenth of a second, for what the clock brings about.
        std::function<std::vector<Game::Delivery>()> advance;
    };

    explicit GameLink(Handlers handlers);
    ~GameLink();
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;

    /// Listens on the port, or a free one for 0; the port, or nothing when it is taken.
    [[nodiscard]] std::optional<int> bind(int port);
    /// Serves until `stop`, which any thread may call.
    void run();
    void stop();

private:
    struct Network;
    std::unique_ptr<Network> network_;
};

} // namespace vz
