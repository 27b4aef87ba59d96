#pragma once

#include "core/Log.h"
#include "protocol/MessageTable.h"
#include "server/CentralGateway.h"
#include "server/GameState.h"
#include "server/Router.h"
#include "server/Settlement.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

/// The game server's rules behind its links: who holds which link, the commands that come in on them, the pushes
/// that go out, and the central gateway's accounts. It knows links only by number, and bytes not at all.
/// One thread at a time.
class Game {
public:
    using LinkId = std::uint64_t;

    /// One frame's payload for a link: a whole zlib stream that fits a frame.
    struct Delivery {
        LinkId link = 0;
        std::string payload;
    };
    struct Outcome {
        std::vector<Delivery> deliveries;
        /// The link sent what is no message, or a command before "connect": it ends, and it alone.
        bool endLink = false;
    };

    Game(const Rules& rules, const ServerOptions& options, Clock clock, Log& log);

    /// Where the gateway sends players to.
    void setServer(AccountServer server) { gateway_.setServer(std::move(server)); }

    [[nodiscard]] Outcome receive(LinkId link, std::string_view text);
    void closed(LinkId link);
    /// Lets the clock's own events happen: what has come due since the last call.
    [[nodiscard]] std::vector<Delivery> advance();

    [[nodiscard]] std::string gateway(std::string_view method, std::string_view data);

    [[nodiscard]] GameState& state() { return state_; }

private:
    [[nodiscard]] std::string connect(LinkId link, const Incoming& command, std::vector<Delivery>& deliveries);
    void deliver(LinkId link, std::string_view method, const std::string& text, std::vector<Delivery>& deliveries);
    void deliverPushes(std::vector<Delivery>& deliveries);
    void dropUnheardPushes();

    Log& log_;
    GameState state_;
    Settlement settlement_;
    Router router_;
    MessageTable table_;
    CentralGateway gateway_;
    /// The lord that each link plays, 0 until it has connected or after another link took him over.
    std::map<LinkId, std::int64_t> sessions_;
    std::map<std::int64_t, LinkId> linkOfLord_;
};

} // namespace vz
