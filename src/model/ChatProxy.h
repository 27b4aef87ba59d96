#pragma once

#include "config/TextTable.h"
#include "engine/base/EventBus.h"
#include "model/ChatChannel.h"
#include "protocol/SocialRecords.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vz {

class StoreRequests;

/// A line came in on the world channel.
struct WorldChatAdded {
    ChatMessage chat;
};

/// A line came in on the alliance channel.
struct AllianceChatAdded {
    ChatMessage chat;
};

/// The world and the alliance channel, and the last line of either for the world scene's chat bar.
class ChatProxy {
public:
    using GroupCallback = std::function<void(int group, std::span<const ChatMessage> lines)>;

    ChatProxy(EventBus& events, StoreRequests& requests, const TextTable& texts)
        : events_(&events), requests_(&requests), texts_(&texts) {}

    void setWorldChatData(int group, std::span<const ChatMessage> lines);
    void setAllianceChatData(int group, std::span<const ChatMessage> lines);
    void addWorldChat(const ChatMessage& line);
    void addAllianceChat(const ChatMessage& line);

    /// Calls back with a held group, or asks the server for the channel's lines. A group below 0 is first answered
    /// with no lines, so that the screen knows none older are held.
    void getWorldChatByGroup(int group, const GroupCallback& callback);
    void getAllianceChatByGroup(int group, const GroupCallback& callback);

    [[nodiscard]] std::size_t getWorldChatCount() const { return world_.count(); }
    [[nodiscard]] std::size_t getAllianceChatCount() const { return alliance_.count(); }
    /// The last line of either channel; before any, a welcome without a sender.
    [[nodiscard]] ChatMessage getLastContent() const;

    ChatChannel& world() { return world_; }
    ChatChannel& alliance() { return alliance_; }
    /// The records that the horn banner has yet to show; they outlast the screen that queued them.
    std::deque<ChatContent>& hornQueue() { return hornQueue_; }

private:
    void setData(ChatChannel& channel, int group, std::span<const ChatMessage> lines);

    EventBus* events_;
    StoreRequests* requests_;
    const TextTable* texts_;
    ChatChannel world_;
    ChatChannel alliance_;
    std::optional<ChatMessage> last_;
    std::deque<ChatContent> hornQueue_;
};

} // namespace vz
