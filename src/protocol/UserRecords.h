#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz {

/// The player's own record.
struct UserRecord {
    std::int64_t uid = 0;
    std::string nick;
    int head = 0;
    std::string head_url; ///< empty when none
    int lv = 1;
    std::int64_t exp = 0;
    std::int64_t power = 0;
    std::int64_t gold = 0;
    std::int64_t food = 0;
    std::int64_t stone = 0;
    std::int64_t metal = 0;
    std::int64_t oil = 0;
    std::int64_t water = 0;
    int energy = 0;
    std::optional<std::int64_t> energy_time;
    std::int64_t aid = 0; ///< 0 without an alliance
    int alv = 0;
    int flag = 0;        ///< the nation flag; the alliance flag is kept apart by the client
    int castleLevel = 0; ///< the client's own: the level of the main building
};

/// The game server that the gateway names for an account. The port may come as text.
struct AccountServer {
    std::string host;
    int port = 0;
};

struct AccountUser {
    std::int64_t uid = 0;
};

/// An identity bound to an account: `pf` 1 Android, 2 iOS, 10 the social login.
struct PlatformBinding {
    int pf = 0;
    std::string pid;
};

/// What the gateway says about an account when logging in or switching to it.
struct AccountInfo {
    std::string key; ///< the account's key at the gateway, when it gives one
    AccountServer server;
    AccountUser user;
    std::vector<PlatformBinding> platform;
};

} // namespace vz
