/*
 * Converts between scroll offsets and map tiles, and decides when the map's objects are fetched.
 * The view's scroll handler leads to scrolled(), which finds the centre tile, holds it on the map
 * and tells the indicator and the world. Only a change of tile reaches the `moved` hook and
 * checkUpdate(), which may end in a fetch.
 */
#include "view/world/Camera.h"

#include "engine/ui/ScrollView.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vz {
namespace {

/// To the nearest whole number, halves upwards.
double nearest(double value) {
    return std::floor(value + 0.5);
}

} // namespace

Camera::Camera(ScrollView& view, World& world, Hooks hooks) : view_(view), world_(world), hooks_(std::move(hooks)) {
    view_.onScroll([this] { scrolled(); });
}

// The content is shifted until the zoomed tile point meets the window's middle: in a window 960
// wide, a tile at x 1000 with zoom 0.5 gives 480 - 500 = -20.
Vec2 Camera::offsetFor(double x, double y) const {
    const Vec2 at = world_.tilePoint(x, y);
    const double zoom = view_.zoom();
    const Size window = view_.contentSize();
    return {window.width / 2 - at.x * zoom, window.height / 2 - at.y * zoom};
}

void Camera::jumpTo(double x, double y) {
    view_.setContentOffset(offsetFor(x, y));
}

void Camera::scrollTo(double x, double y, double seconds) {
    view_.scrollTo(offsetFor(x, y), seconds);
}

void Camera::jumpToCenter(Vec2 point) {
    const Size window = view_.contentSize();
    // A point at x 700 in a window 960 wide moves the content by 480 - 700 = -220.
    view_.setContentOffset(view_.contentOffset() + Vec2{window.width / 2 - point.x, window.height / 2 - point.y});
}

void Camera::scrolled() {
    const Vec2 offset = view_.contentOffset();
    const Vec2 rounded{nearest(offset.x), nearest(offset.y)};
    // Moves that round to the same offset end here. The new offset is stored before any correction
    // below, so the nested call compares against it.
    if (offset_ && offset_->x == rounded.x && offset_->y == rounded.y) return;
    offset_ = rounded;

    const Vec2 centre = world_.center2tile();
    constexpr double last = world::WORLD_SIZE - 1;
    const Vec2 held{std::clamp(centre.x, 0.0, last), std::clamp(centre.y, 0.0, last)};
    // Past the map's edge the view is pulled back; the inner call handles the corrected offset.
    if (held.x != centre.x || held.y != centre.y) jumpTo(held.x, held.y);

    if (indicator_) indicator_->setTile(held.x, held.y);
    const world::Tile tile{static_cast<int>(nearest(held.x)), static_cast<int>(nearest(held.y))};
    if (world_.setTile(tile.x, tile.y)) {
        if (hooks_.moved) hooks_.moved(tile);
        checkUpdate(tile.x, tile.y);
    }
}

void Camera::checkUpdate(int x, int y) {
    // Both axes must be under the step to skip: after (100, 100), the tile (107, 93) asks for
    // nothing and (108, 100) asks again.
    if (last_ && std::abs(x - last_->x) < FETCH_STEP && std::abs(y - last_->y) < FETCH_STEP) return;
    request({x, y});
}

void Camera::askAgainIfMissed() {
    if (last_ && !answered_) request(*last_);
}

void Camera::request(world::Tile tile) {
    last_ = tile;
    // Cleared before the hook runs, so that an answer arriving during the call is not lost.
    answered_ = false;
    hooks_.fetch(tile);
}

} // namespace vz
