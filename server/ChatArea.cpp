#include "protocol/ChatMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

/// The lines of a channel that a player gets on opening it, and those that the server keeps.
constexpr std::size_t RECENT_LINES = 30;
constexpr std::size_t KEPT_LINES = 200;
/// The longest line, in bytes of its text.
constexpr std::size_t LONGEST_LINE = 400;

std::vector<ChatMessage> recent(const std::vector<ChatMessage>& lines) {
    const std::size_t first = lines.size() > RECENT_LINES ? lines.size() - RECENT_LINES : 0;
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
}

/// The line as the channel keeps it, stamped with its sender and the time.
ChatMessage say(GameState& state, const Lord& lord, const ChatContent& content, std::vector<ChatMessage>& channel) {
    if (content.content.empty() || content.content.size() > LONGEST_LINE) throw Refusal(Code::badRequest);
    ChatMessage line{content, lord.user.uid, state.now()};
    channel.push_back(line);
    if (channel.size() > KEPT_LINES) channel.erase(channel.begin());
    return line;
}

} // namespace

void addChatArea(Router& router, GameState& state) {
    router.on<GetWorldChats>(
        [&state](Lord&, const GetWorldChats&) { return GetWorldChats::Answer{recent(state.worldChat)}; });
    router.on<GetWorldLastChat>([&state](Lord&, const GetWorldLastChat&) {
        GetWorldLastChat::Answer answer;
        if (!state.worldChat.empty()) answer.chat = state.worldChat.back();
        return answer;
    });
    router.on<GetAllianceChats>([&state](Lord& lord, const GetAllianceChats&) {
        const auto alliance = state.alliances.find(lord.user.aid);
        if (alliance == state.alliances.end()) return GetAllianceChats::Answer{};
        return GetAllianceChats::Answer{recent(alliance->second.chat)};
    });
    // The sender hears his line as the answer, everybody else as a push of the same method.
    router.on<SendWorldChat>([&state](Lord& lord, const SendWorldChat& send) {
        const WorldChat line{say(state, lord, send.content, state.worldChat)};
        for (const auto& [uid, other] : state.lords) {
            if (!other.npc && uid != lord.user.uid) state.push(uid, line);
        }
        return line;
    });
    router.on<SendAllianceChat>([&state](Lord& lord, const SendAllianceChat& send) {
        const auto alliance = state.alliances.find(lord.user.aid);
        if (alliance == state.alliances.end()) throw Refusal(Code::noAlliance);
        const AllianceChat line{say(state, lord, send.content, alliance->second.chat)};
        for (const std::int64_t uid : alliance->second.members) {
            const Lord* member = state.findLord(uid);
            if (member && !member->npc && uid != lord.user.uid) state.push(uid, line);
        }
        return line;
    });
}

} // namespace vz
