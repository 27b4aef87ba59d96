#include "protocol/WorldMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

/// Half the side of the square that one fetch describes: the client asks again after 8 tiles, and draws 16 round
/// its centre.
constexpr int FETCH_RANGE = 20;

void requireTile(int x, int y) {
    if (!world::isInMap(x, y)) throw Refusal(Code::badRequest);
}

} // namespace

void addWorldArea(Router& router, GameState& state) {
    router.on<GetWorldObjects>([&state](Lord&, const GetWorldObjects& ask) {
        requireTile(ask.x, ask.y);
        return GetWorldObjects::Answer{ask.x, ask.y, FETCH_RANGE, state.sea.around(ask.x, ask.y, FETCH_RANGE)};
    });
    router.on<GetWorldPoint>([&state](Lord&, const GetWorldPoint& ask) {
        requireTile(ask.x, ask.y);
        GetWorldPoint::Answer answer{ask.x, ask.y};
        if (const WorldObject* object = state.sea.at(ask.x, ask.y)) answer.point = *object;
        return answer;
    });
    router.on<GetGatherSpeed>([&state](Lord&, const GetGatherSpeed& ask) {
        requireTile(ask.x, ask.y);
        // Only a point with a fleet at work on it gathers at a speed: what the fleet takes over the time it works.
        const WorldObject* point = state.sea.at(ask.x, ask.y);
        if (point == nullptr || !world::isResource(point->oid) || point->mid == 0) throw Refusal(Code::noTarget);
        const auto march = state.marches.find(point->mid);
        const auto fleet = state.fleets.find(point->mid);
        if (march == state.marches.end() || fleet == state.fleets.end() ||
            march->second.action != world::MARCH_ACTION_WORK) {
            throw Refusal(Code::noTarget);
        }
        const Resources& carried = fleet->second.carried;
        const std::int64_t span = std::max<std::int64_t>(1, march->second.end_time - march->second.begin_time);
        return GetGatherSpeed::Answer{march->second.begin_time,
                                      static_cast<double>(carried.metal + carried.oil) / static_cast<double>(span)};
    });
    router.on<GetSavedPoints>(
        [](Lord& lord, const GetSavedPoints&) { return GetSavedPoints::Answer{lord.savedPoints}; });
}

} // namespace vz
