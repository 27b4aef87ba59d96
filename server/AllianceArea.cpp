#include "protocol/AllianceMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

/// Members that an alliance may hold.
constexpr std::size_t MEMBER_LIMIT = 50;

} // namespace

AllianceSummary summaryOf(const GameState& state, const Alliance& alliance) {
    AllianceSummary summary{.aid = alliance.aid,
                            .name = alliance.name,
                            .shortName = alliance.shortName,
                            .member_num = static_cast<int>(alliance.members.size()),
                            .flag = alliance.flag};
    for (const std::int64_t uid : alliance.members) {
        const auto member = state.lords.find(uid);
        if (member == state.lords.end()) continue;
        summary.power += member->second.user.power;
        if (member->second.user.alv == 5) summary.leader_nick = member->second.user.nick;
    }
    return summary;
}

void addAllianceArea(Router& router, GameState& state) {
    router.on<GetSomeAlliances>([&state](Lord& lord, const GetSomeAlliances&) {
        GetSomeAlliances::Answer answer;
        for (const auto& [aid, alliance] : state.alliances) {
            if (aid != lord.user.aid && alliance.members.size() < MEMBER_LIMIT) {
                answer.alliances.push_back(summaryOf(state, alliance));
            }
        }
        return answer;
    });
}

} // namespace vz
