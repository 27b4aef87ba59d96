/*
 * Routes fetched and pushed lines into the two channels and remembers in `last_` the line that
 * arrived latest, whichever channel it was for. A push is stored before its event goes out, so a
 * listener that reads the proxy already finds the line.
 */
#include "model/ChatProxy.h"

#include "model/StoreRequests.h"

namespace vz {

void ChatProxy::setData(ChatChannel& channel, int group, std::span<const ChatMessage> lines) {
    channel.setData(group, lines);
    // An empty fetch keeps the earlier last line, so one channel's empty answer does not wipe the
    // other's.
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
    // When group −1 is held, the callback runs twice for it: first with no lines, then with the
    // held ones.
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
