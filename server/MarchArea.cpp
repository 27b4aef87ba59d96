#include "protocol/MarchMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

/// How long a gathering fleet of the sea's own lords works at its point before it turns home.
constexpr std::int64_t GATHER_SECONDS = 1800;

void turn(GameState& state, MarchRecord& march, int action, std::int64_t seconds) {
    march.action = action;
    march.begin_time = march.end_time;
    march.end_time = march.begin_time + state.duration(seconds);
    state.pushToPlayers(MarchUpdated{march});
}

std::int64_t voyageSeconds(const MarchRecord& march) {
    return world::getMarchTime(world::getDistance(march.from_x, march.from_y, march.to_x, march.to_y, march.size), 8);
}

} // namespace

void addMarchArea(Router& router, GameState& state) {
    router.on<GetAllMarches>([&state](Lord&, const GetAllMarches&) {
        GetAllMarches::Answer answer;
        for (const auto& [id, march] : state.marches) answer.marches.push_back(march);
        for (const auto& [anchor, object] : state.sea.objects()) {
            if (object.oid != world::OBJECT_CAMP) continue;
            CampRecord camp;
            static_cast<WorldObject&>(camp) = object;
            answer.camps.push_back(camp);
        }
        for (const auto& [id, voyage] : state.merchantMarches) answer.merchant_marches.push_back(voyage);
        return answer;
    });
}

void advanceMarches(GameState& state) {
    const std::int64_t now = state.now();
    for (auto& [id, march] : state.marches) {
        const Lord* owner = state.findLord(march.uid);
        if (!owner || !owner->npc || march.end_time > now) continue;
        // The sea's own lords gather for ever: out, at work, home, and out again.
        switch (march.action) {
        case world::MARCH_ACTION_GO: turn(state, march, world::MARCH_ACTION_WORK, GATHER_SECONDS); break;
        case world::MARCH_ACTION_WORK: turn(state, march, world::MARCH_ACTION_BACK, voyageSeconds(march)); break;
        default: turn(state, march, world::MARCH_ACTION_GO, voyageSeconds(march)); break;
        }
    }
}

} // namespace vz
