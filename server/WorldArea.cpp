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
    router.on<GetSavedPoints>(
        [](Lord& lord, const GetSavedPoints&) { return GetSavedPoints::Answer{lord.savedPoints}; });
}

} // namespace vz
