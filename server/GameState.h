#pragma once

#include "config/Rules.h"
#include "core/Random.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/Wire.h"
#include "server/Alliance.h"
#include "server/Fleet.h"
#include "server/Lord.h"
#include "server/Sea.h"
#include "server/ServerOptions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vz {

/// The server clock: POSIX time in whole seconds. Tests hand in one that they move themselves.
using Clock = std::function<std::int64_t()>;

/// The whole game as the rules see it: the sea, the lords, their alliances, fleets and chat, and the messages
/// that the rules push to players. Nothing here knows of links or bytes.
struct GameState {
    GameState(const Rules& rules, const ServerOptions& options, Clock clock);

    const Rules& rules;
    Clock clock;
    Random random;
    StartKind start;
    int speed;
    Sea sea;
    std::map<std::int64_t, Lord> lords;
    std::map<std::int64_t, Alliance> alliances;
    std::map<std::int64_t, MarchRecord> marches;
    /// What each march carries, by its id.
    std::map<std::int64_t, Fleet> fleets;
    /// The merchant ships at sea, by the id of their voyage.
    std::map<std::string, MerchantMarch> merchantMarches;
    std::vector<ChatMessage> worldChat; ///< oldest first

    /// A push for one lord, delivered after the command or the clock step that made it.
    struct Push {
        std::int64_t uid = 0;
        std::string method;
        std::string text;
    };
    std::vector<Push> pushes;

    [[nodiscard]] std::int64_t now() const { return clock(); }
    /// A wait of the rules' length shortened by `--speed`, never below a second.
    [[nodiscard]] std::int64_t duration(std::int64_t seconds) const;
    [[nodiscard]] std::int64_t newId() { return nextId_++; }
    /// Keeps `newId` clear of an id that came from outside.
    void reserveId(std::int64_t id) { nextId_ = std::max(nextId_, id + 1); }

    [[nodiscard]] Lord* findLord(std::int64_t uid);
    [[nodiscard]] Lord& lord(std::int64_t uid) { return lords.at(uid); }

    template <class Message>
    void push(std::int64_t uid, const Message& message) {
        pushes.push_back({uid, std::string(Message::method), encode(message, now())});
    }

    /// To every lord that a player holds.
    template <class Message>
    void pushToPlayers(const Message& message) {
        for (const auto& [uid, lord] : lords) {
            if (!lord.npc) push(uid, message);
        }
    }

private:
    std::int64_t nextId_ = 1000;
};

} // namespace vz
