/*
 * Connects touches, the wheel and calls from code to a ScrollMotion, and places the container
 * where that motion says. The usual path is followSize, a change to the motion, then sync, which
 * moves the container and reports the change. Two finger slots decide between a drag and a pinch.
 * Subclasses join in through scrolled, released and resized.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace vz {
namespace {

/// Points that one notch of the wheel scrolls, and the zoom it gives.
constexpr double WHEEL_STEP = 48;
constexpr double WHEEL_ZOOM = 1.1;

ScrollMotion::Axes axesOf(Direction direction) {
    switch (direction) {
    case Direction::horizontal: return ScrollMotion::Axes::horizontal;
    case Direction::both: return ScrollMotion::Axes::both;
    case Direction::vertical: break;
    }
    return ScrollMotion::Axes::vertical;
}

} // namespace

ScrollView::ScrollView() : container_(add<Node>()) {
    setClipping(true);
    scheduleUpdate();
    // Swallows, so that a drag on a list in a popup does not reach the dim beneath; the rows above hear first.
    addTouchListener({.began = [this](const Touch& touch) { return fingerDown(touch.id, touch.location); },
                      .moved = [this](const Touch& touch) { fingerMoved(touch.id, touch.location); },
                      .ended = [this](const Touch& touch) { fingerUp(touch.id); },
                      .cancelled = [this](const Touch& touch) { fingerUp(touch.id); },
                      .swallows = true});
    addWheelListener([this](Vec2 location, double steps) {
        if (!hits(location)) return false;
        wheel(location, steps);
        return true;
    });
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    motion_.setAxes(axesOf(direction));
}

void ScrollView::setInnerSize(Size size) {
    // Brings a new view size into the motion first, since the range that clamps the offset depends
    // on it.
    followSize();
    // Needs the old height, so it is taken before the container is resized. In a view 100 high at
    // zoom 1, a list growing from 300 to 400 at offset -50 goes to -150, and the same rows stay in
    // sight below the top.
    const double grown = (size.height - container_.contentSize().height) * motion_.zoom();
    container_.setContentSize(size);
    // The motion must have the new size before setOffset, or the offset would be clamped to the
    // old range.
    motion_.setContentSize(size);
    motion_.setOffset(motion_.offset() - Vec2{0, grown});
    sync();
}

void ScrollView::setContentOffset(Vec2 offset) {
    followSize();
    motion_.setOffset(offset);
    sync();
}

void ScrollView::scrollTo(Vec2 offset, double seconds) {
    followSize();
    motion_.scrollTo(offset, seconds);
    sync();
}

Rect ScrollView::offsetRange() {
    followSize();
    return motion_.range();
}

void ScrollView::scrollToStart(double seconds) {
    // The lowest y shows the container's top, and the highest x, which is 0, shows its left edge.
    // The end uses the opposite sides.
    const Rect range = offsetRange();
    scrollTo(direction_ == Direction::vertical ? Vec2{contentOffset().x, range.y}
                                               : Vec2{range.right(), contentOffset().y},
             seconds);
}

void ScrollView::scrollToEnd(double seconds) {
    const Rect range = offsetRange();
    scrollTo(direction_ == Direction::vertical ? Vec2{contentOffset().x, range.top()}
                                               : Vec2{range.x, contentOffset().y},
             seconds);
}

void ScrollView::setZoomLimits(double least, double most) {
    motion_.setZoomLimits(least, most);
    sync();
}

void ScrollView::setZoom(double zoom, std::optional<Vec2> focus) {
    followSize();
    motion_.setZoom(zoom, focus.value_or(contentSize().center()));
    sync();
}

void ScrollView::wheel(Vec2 world, double steps) {
    followSize();
    if (motion_.canZoom()) {
        // Each notch multiplies the zoom, so two give 1.21 times and one back undoes one forward,
        // within the limits. The point under the pointer is the focus.
        motion_.setZoom(motion_.zoom() * std::pow(WHEEL_ZOOM, steps), toLocal(world));
    } else {
        // A wheel turned away from the player shows what lies above, or to the left.
        motion_.scrollBy(direction_ == Direction::horizontal ? Vec2{steps * WHEEL_STEP, 0}
                                                             : Vec2{0, -steps * WHEEL_STEP});
    }
    sync();
}

void ScrollView::update(double seconds) {
    // The size is compared on every update, so a layout can resize the view without telling it.
    followSize();
    // The motion's clock runs while a finger holds still too: it tells a fling from a stop.
    motion_.step(seconds);
    sync();
}

void ScrollView::sync() {
    const Vec2 offset = motion_.offset();
    const double zoom = motion_.zoom();
    container_.setPosition(offset);
    container_.setScale(zoom);
    const bool moved = offset != shownOffset_;
    const bool zoomed = zoom != shownZoom_;
    // Stored before anything is called: a handler that moves the view again enters sync anew, and
    // must not be told of this change twice.
    shownOffset_ = offset;
    shownZoom_ = zoom;
    if (moved || zoomed) scrolled();
    if (moved && onScroll_) onScroll_();
    if (zoomed && onZoom_) onZoom_();
}

bool ScrollView::fingerDown(int id, Vec2 world) {
    if (!hits(world)) return false;
    followSize();
    const Vec2 point = toLocal(world);
    // The first finger stops a glide or an animation and starts a drag, the second turns it into a
    // pinch, and a third is refused.
    if (!fingers_[0]) {
        fingers_[0] = Finger{id, point};
        motion_.press(point);
    } else if (!fingers_[1]) {
        fingers_[1] = Finger{id, point};
        motion_.pinch(fingers_[0]->point, point);
    } else {
        return false;
    }
    sync();
    return true;
}

void ScrollView::fingerMoved(int id, Vec2 world) {
    for (auto& finger : fingers_) {
        // Points are kept in the view's own space, and both slots stay current because a pinch
        // needs the pair whichever finger moved.
        if (finger && finger->id == id) finger->point = toLocal(world);
    }
    if (fingers_[0] && fingers_[1]) {
        motion_.pinch(fingers_[0]->point, fingers_[1]->point);
    } else if (fingers_[0]) {
        motion_.drag(fingers_[0]->point);
    }
    sync();
}

void ScrollView::fingerUp(int id) {
    for (auto& finger : fingers_) {
        if (finger && finger->id == id) finger.reset();
    }
    // Keeps the rule that a lone finger sits in the first slot, which fingerMoved relies on to
    // drag.
    if (!fingers_[0]) std::swap(fingers_[0], fingers_[1]);
    if (fingers_[0]) {
        // The finger that stays drags on from where it is, without a jump.
        motion_.press(fingers_[0]->point);
    } else {
        // Comes before released, so that an override can read the fling's velocity and replace the
        // glide, as PageView does with scrollTo.
        motion_.release();
        released();
    }
    sync();
}

void ScrollView::followSize() {
    const Size view = contentSize();
    const Size before = motion_.viewSize();
    // Also ends the recursion: resized may call setInnerSize, which comes back here and finds the
    // size already taken over.
    if (view == before) return;
    motion_.setViewSize(view);
    // A view that grows at its top shows more below the same top line.
    motion_.setOffset(motion_.offset() + Vec2{0, view.height - before.height});
    sync();
    resized();
}

} // namespace vz
