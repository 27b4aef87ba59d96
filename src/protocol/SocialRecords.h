#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vz {

// The records of alliances and chat.

/// An alliance as the server lists it.
struct AllianceSummary {
    std::int64_t aid = 0;
    std::string name;
    std::string shortName; ///< `short` on the wire: printed in brackets before members' names
    std::string leader_nick;
    int member_num = 0;
    std::int64_t power = 0;
    int flag = 0;
};

/// A member of the player's alliance; `alv` 5 is the leader.
struct AllianceMember {
    std::int64_t uid = 0;
    std::string nick;
    std::int64_t power = 0;
    int head = 0;
    int alv = 0;
};

/// A player without an alliance, who may be invited.
struct InviteCandidate {
    std::int64_t uid = 0;
    std::string nick;
    std::int64_t power = 0;
    int head = 0;
};

/// What the sender's client writes of a chat line: its portrait, name and text. It travels as JSON text, which
/// other clients write too: parts that are missing or of the wrong kind are left empty, so `head` and `nick` may be
/// absent.
struct ChatContent {
    std::optional<int> head;
    std::string headUrl;
    std::optional<std::string> nick;
    std::string content;
    /// 0 on an announcement of the game's own, which the horn banner repeats; absent on what players write.
    std::optional<int> type;
};

/// One chat line as the server relays it. A line whose text holds no JSON object is dropped with a log line.
struct ChatMessage : ChatContent {
    std::int64_t uid = 0;
    std::int64_t time = 0;
};

} // namespace vz
