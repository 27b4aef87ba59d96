#pragma once

#include "protocol/SocialRecords.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace vz {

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

} // namespace vz
