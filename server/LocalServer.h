#pragma once

#include "server/AssetStore.h"
#include "server/Game.h"
#include "server/GameLink.h"
#include "server/HttpFront.h"

#include <mutex>

namespace vz {

/// The game server, the central gateway and the asset server in one, on loopback. The game runs on the thread
/// that calls `run`, HTTP on threads of its own from `listen` on; one lock keeps the game to one at a time.
class LocalServer {
public:
    LocalServer(const Rules& rules, const ServerOptions& options, Clock clock, Log& log);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Binds both ports; false when either is taken.
    [[nodiscard]] bool listen(int httpPort, int gamePort);
    [[nodiscard]] int httpPort() const { return httpPort_; }
    [[nodiscard]] int gamePort() const { return gamePort_; }

    /// Serves until `stop`, which any thread may call.
    void run();
    void stop();

    /// Runs a function on the game while the links are kept out, for tests that look at the state or move it.
    template <class Function>
    decltype(auto) withGame(Function function) {
        const std::lock_guard lock(mutex_);
        return function(game_);
    }

private:
    std::mutex mutex_;
    Game game_;
    AssetStore assets_;
    HttpFront http_;
    GameLink link_;
    int httpPort_ = 0;
    int gamePort_ = 0;
};

} // namespace vz
