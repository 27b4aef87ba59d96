#pragma once

#include "config/TextTable.h"
#include "engine/base/EventBus.h"
#include "protocol/SocialRecords.h"

#include <cstdint>
#include <functional>
#include <map>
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

/// The lines of one chat channel since login, in numbered groups of about twenty so that the chat screens can load
/// older ones as the player scrolls up. A fetch leaves one group, −1; each later group is numbered one above.
class ChatChannel {
public:
    static constexpr std::size_t GROUP_LINES = 20;
    static constexpr int FETCHED = -1;

    void setData(int group, std::span<const ChatMessage> lines);
    /// Opens the next group when the current one is full. Counted as unread unless the channel's screen shows.
    void add(const ChatMessage& line);

    [[nodiscard]] int currentGroup() const { return current_; }
    [[nodiscard]] const std::vector<ChatMessage>* group(int number) const;
    [[nodiscard]] std::size_t count() const { return groups_.at(current_).size(); }

    /// Absent until the first line came; the chat screens set it back to 0.
    std::optional<int> unread;
    /// The chat screen of the channel is the running scene.
    bool shown = false;

private:
    std::map<int, std::vector<ChatMessage>> groups_{{FETCHED, {}}};
    int current_ = FETCHED;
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

private:
    void setData(ChatChannel& channel, int group, std::span<const ChatMessage> lines);

    EventBus* events_;
    StoreRequests* requests_;
    const TextTable* texts_;
    ChatChannel world_;
    ChatChannel alliance_;
    std::optional<ChatMessage> last_;
};

} // namespace vz
