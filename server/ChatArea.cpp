#include "protocol/ChatMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

/// The lines of the world channel that a player gets on opening it.
constexpr std::size_t RECENT_LINES = 30;

} // namespace

void addChatArea(Router& router, GameState& state) {
    router.on<GetWorldChats>([&state](Lord&, const GetWorldChats&) {
        const auto& lines = state.worldChat;
        const std::size_t first = lines.size() > RECENT_LINES ? lines.size() - RECENT_LINES : 0;
        return GetWorldChats::Answer{{lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()}};
    });
    router.on<GetWorldLastChat>([&state](Lord&, const GetWorldLastChat&) {
        GetWorldLastChat::Answer answer;
        if (!state.worldChat.empty()) answer.chat = state.worldChat.back();
        return answer;
    });
}

} // namespace vz
