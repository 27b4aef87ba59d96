#include "model/ChatProxy.h"

#include "model/StoreRequests.h"

namespace vz {

void ChatChannel::setData(int group, std::span<const ChatMessage> lines) {
    groups_.clear();
    groups_[group].assign(lines.begin(), lines.end());
    current_ = group;
}

void ChatChannel::add(const ChatMessage& line) {
    if (!shown) unread = unread.value_or(0) + 1;
    if (groups_[current_].size() >= GROUP_LINES) groups_[++current_].clear();
    groups_[current_].push_back(line);
}

const std::vector<ChatMessage>* ChatChannel::group(int number) const {
    const auto found = groups_.find(number);
    return found == groups_.end() ? nullptr : &found->second;
}

void ChatProxy::setData(ChatChannel& channel, int group, std::span<const ChatMessage> lines) {
    channel.setData(group, lines);
    if (!lines.empty()) last_ = lines.back();
}

void ChatProxy::setWorldChatData(int group, std::span<const ChatMessage> lines) {
    setData(world_, group, lines);
}

void ChatProxy::setAllianceChatData(int group, std::span<const ChatMessage> lines) {
    setData(alliance_, group, lines);
}

void ChatProxy::addWorldChat(const ChatMessage& line) {
    last_ = line;
    world_.add(line);
    events_->dispatch(WorldChatAdded{line});
}

void ChatProxy::addAllianceChat(const ChatMessage& line) {
    last_ = line;
    alliance_.add(line);
    events_->dispatch(AllianceChatAdded{line});
}

void ChatProxy::getWorldChatByGroup(int group, const GroupCallback& callback) {
    if (group < 0) callback(group, {});
    if (const auto* lines = world_.group(group)) return callback(group, *lines);
    requests_->send(GetWorldChats{});
}

void ChatProxy::getAllianceChatByGroup(int group, const GroupCallback& callback) {
    if (group < 0) callback(group, {});
    if (const auto* lines = alliance_.group(group)) return callback(group, *lines);
    requests_->send(GetAllianceChats{});
}

ChatMessage ChatProxy::getLastContent() const {
    if (last_) return *last_;
    ChatMessage welcome;
    welcome.content = texts_->get(static_cast<int>(Text::chatWelcome));
    return welcome;
}

} // namespace vz
