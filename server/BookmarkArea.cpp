#include "protocol/WorldMessages.h"
#include "server/Areas.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

namespace {

constexpr std::size_t MOST_BOOKMARKS = 1000;
/// In bytes: the client's name field takes 20 characters, each of at most four bytes.
constexpr std::size_t LONGEST_NAME = 80;

/// A bookmark's tile lies on the sea, its kind is one of the three, and its name is not too long.
void check(int x, int y, int type, const std::string& name) {
    const bool onSea = x >= 0 && y >= 0 && x <= WorldObject::MAX_COORDINATE && y <= WorldObject::MAX_COORDINATE;
    if (!onSea || type < 1 || type > 3 || name.size() > LONGEST_NAME) throw Refusal(Code::badRequest);
}

std::vector<SavedPoint>::iterator find(Lord& lord, int x, int y) {
    return std::ranges::find_if(lord.savedPoints,
                                [&](const SavedPoint& point) { return point.x == x && point.y == y; });
}

} // namespace

void addBookmarkArea(Router& router, GameState&) {
    // The newest bookmark comes first, as the client keeps them; one bookmark to a tile.
    router.on<SavePoint>([](Lord& lord, const SavePoint& point) {
        check(point.x, point.y, point.type, point.name);
        if (find(lord, point.x, point.y) != lord.savedPoints.end() || lord.savedPoints.size() >= MOST_BOOKMARKS) {
            throw Refusal(Code::requirementsUnmet);
        }
        lord.savedPoints.insert(lord.savedPoints.begin(),
                                SavedPoint{point.x, point.y, point.type, point.name, lord.user.uid});
        return SavePoint::Answer{};
    });
    router.on<UpdatePoint>([](Lord& lord, const UpdatePoint& point) {
        check(point.x, point.y, point.type, point.name);
        const auto found = find(lord, point.x, point.y);
        if (found == lord.savedPoints.end()) throw Refusal(Code::noTarget);
        lord.savedPoints.erase(found);
        lord.savedPoints.insert(lord.savedPoints.begin(),
                                SavedPoint{point.x, point.y, point.type, point.name, lord.user.uid});
        return UpdatePoint::Answer{};
    });
    router.on<DeletePoint>([](Lord& lord, const DeletePoint& point) {
        const auto found = find(lord, point.x, point.y);
        if (found == lord.savedPoints.end()) throw Refusal(Code::noTarget);
        lord.savedPoints.erase(found);
        return DeletePoint::Answer{};
    });
}

} // namespace vz
