#pragma once

#include "protocol/SocialRecords.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vz {

// The world and alliance chat. A line sent comes back under the same method as every other player's line does.

/// A line in the world channel.
struct WorldChat {
    static constexpr std::string_view method = "Chat.sendToWorld";
    ChatMessage chat;
};

/// A line in the alliance channel.
struct AllianceChat {
    static constexpr std::string_view method = "Chat.sendToAlliance";
    ChatMessage chat;
};

/// Says a line to the world, with the horn when `announce` is set.
struct SendWorldChat {
    static constexpr std::string_view method = WorldChat::method;
    bool announce = false;
    ChatContent content;
    using Answer = WorldChat;
};

struct SendAllianceChat {
    static constexpr std::string_view method = AllianceChat::method;
    ChatContent content;
    using Answer = AllianceChat;
};

/// The recent lines of a channel, oldest first.
struct GetWorldChats {
    static constexpr std::string_view method = "Chat.getWorldChats";
    struct Answer {
        std::vector<ChatMessage> chats;
    };
};

struct GetAllianceChats {
    static constexpr std::string_view method = "Chat.getAllianceChats";
    struct Answer {
        std::vector<ChatMessage> chats;
    };
};

/// The last world line, for the chat bar.
struct GetWorldLastChat {
    static constexpr std::string_view method = "Chat.getWorldLastChat";
    struct Answer {
        std::optional<ChatMessage> chat;
    };
};

} // namespace vz
