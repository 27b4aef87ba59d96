#pragma once

#include "protocol/UserRecords.h"
#include "server/Settlement.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vz {

/// The accounts of the central gateway: which identity on which platform plays which lord, and where his game
/// server is. A device identity seen for the first time gets a new lord.
class CentralGateway {
public:
    static constexpr int SOCIAL = 10;

    CentralGateway(GameState& state, Settlement& settlement) : state_(state), settlement_(settlement) {}

    /// The game server that the gateway names, once its port is known.
    void setServer(AccountServer server) { server_ = std::move(server); }

    /// The reply text to one call, posted as its method and the JSON text of its data.
    [[nodiscard]] std::string reply(std::string_view method, std::string_view data, Log& log);

private:
    [[nodiscard]] AccountInfo accountOf(std::int64_t uid) const;
    [[nodiscard]] std::optional<std::int64_t> lordOf(int pf, const std::string& pid) const;

    GameState& state_;
    Settlement& settlement_;
    AccountServer server_;
    std::map<std::pair<int, std::string>, std::int64_t> accounts_;
};

} // namespace vz
