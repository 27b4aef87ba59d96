#pragma once

#include "protocol/LoginAnswer.h"
#include "protocol/UserRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vz {

// Opening the game-server link, keeping it, and the gateway's login.

/// Names the player for this link.
struct ConnectLink {
    static constexpr std::string_view method = "connect";
    std::int64_t _uid = 0;
    struct Answer {
        bool _connected = false;
    };
};

/// Asks for the whole player state.
struct LoginUser {
    static constexpr std::string_view method = "User.login";
    struct Answer : LoginAnswer {};
};

/// The heartbeat. The server answers it with a `Pong`, which carries nothing but the server's clock.
struct Ping {
    static constexpr std::string_view method = "ping";
};

struct Pong {
    static constexpr std::string_view method = "pong";
};

/// The server asks the client to log in again.
struct Reconnect {
    static constexpr std::string_view method = "reconnect";
};

/// The gateway's login with the device identity; `pf` 1 Android, 2 iOS, 0 other.
struct GatewayLogin {
    static constexpr std::string_view method = "User.login";
    std::string pid;
    int pf = 0;
    using Answer = AccountInfo;
};

/// Binds the social login `pid` (`pf` 10) to the account `uid`; the reply names the binding made.
struct GatewayBind {
    static constexpr std::string_view method = "User.bind";
    std::string pid;
    int pf = 0;
    std::int64_t uid = 0;
    using Answer = PlatformBinding;
};

/// Removes a binding: the social login's, or the device identity's for a new game.
struct GatewayUnbind {
    static constexpr std::string_view method = "User.unbind";
    std::string pid;
    int pf = 0;
    using Answer = PlatformBinding;
};

/// Switches to the account that the social login `pid` is bound to.
struct GatewayChange {
    static constexpr std::string_view method = "User.change";
    std::string pid;
    int pf = 0;
    using Answer = AccountInfo;
};

} // namespace vz
