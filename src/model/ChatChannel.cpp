/*
 * Keeps a channel's lines in a map of numbered groups and adds to the one that `current_` names; a
 * new fetch drops them all.
 */
#include "model/ChatChannel.h"

namespace vz {

void ChatChannel::setData(int group, std::span<const ChatMessage> lines) {
    groups_.clear();
    groups_[group].assign(lines.begin(), lines.end());
    current_ = group;
}

void ChatChannel::add(const ChatMessage& line) {
    if (!shown) unread = unread.value_or(0) + 1;
    // With 20 lines in group −1, the next line opens group 0.
    if (groups_[current_].size() >= GROUP_LINES) groups_[++current_].clear();
    groups_[current_].push_back(line);
}

const std::vector<ChatMessage>* ChatChannel::group(int number) const {
    const auto found = groups_.find(number);
    return found == groups_.end() ? nullptr : &found->second;
}

} // namespace vz
