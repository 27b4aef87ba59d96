#include "protocol/CastleMessages.h"
#include "server/Areas.h"

namespace vz {

void addCastleArea(Router& router, GameState&) {
    router.on<GetWounded>([](Lord& lord, const GetWounded&) {
        GetWounded::Answer answer;
        for (const auto& [aid, num] : lord.wounded) {
            if (num > 0) answer.wounded.push_back({aid, num});
        }
        return answer;
    });
}

} // namespace vz
