/*
 * Keeps the offset and zoom of scrolled content as a small state machine that knows nothing of
 * nodes or touches. Finger calls put it into dragging or pinching, release turns a drag into a
 * glide, and scrollTo starts an animation. Each step advances the clock and whichever of these
 * runs by itself. The clock also stamps the finger samples, so a fling has a speed only if step is
 * called between the moves.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

/// How fast a glide dies away, per second: it loses nine tenths of its speed in each second.
constexpr double GLIDE_DECAY = 2.3;
/// Past an end, the glide is braked this much harder.
constexpr double OVERSCROLL_DECAY = 20;
/// The rate at which content pulled past an end returns, per second.
constexpr double RETURN_RATE = 12;
/// Points a second below which a glide stops.
constexpr double STOP_SPEED = 8;
/// Only the last moves of a finger before it lifts tell how fast it was going.
constexpr double FLING_WINDOW = 0.1;

} // namespace

void ScrollMotion::setViewSize(Size size) {
    view_ = size;
    offset_ = clamped(offset_);
}

void ScrollMotion::setContentSize(Size size) {
    // The offset is not clamped here, so the caller sets it afterwards, as
    // ScrollView::setInnerSize does.
    content_ = size;
}

void ScrollMotion::setZoomLimits(double least, double most) {
    leastZoom_ = least;
    mostZoom_ = std::max(least, most);
    zoom_ = std::clamp(zoom_, leastZoom_, mostZoom_);
}

// The y axis points up, so the lowest offset shows the content's top. In a view 100 high, content
// of 300 gives y from -200 (top) to 0 (bottom). Content of 60 gives bottom 40 and height 0, which
// pins it to the top edge.
Rect ScrollMotion::range() const {
    const double left = std::min(0.0, view_.width - content_.width * zoom_);
    const double bottom = view_.height - content_.height * zoom_;
    return {left, bottom, -left, std::max(bottom, 0.0) - bottom};
}

bool ScrollMotion::isMoving() const {
    return state_ == State::gliding || state_ == State::animating ||
           (state_ == State::resting && offset_ != clamped(offset_));
}

void ScrollMotion::setOffset(Vec2 offset) {
    state_ = State::resting;
    velocity_ = {};
    offset_ = clamped(offset);
}

void ScrollMotion::scrollTo(Vec2 offset, double seconds) {
    // Zero seconds must not reach step, which divides by the animation's length.
    if (seconds <= 0) return setOffset(offset);
    state_ = State::animating;
    velocity_ = {};
    animationStart_ = offset_;
    animationEnd_ = clamped(offset);
    animationTime_ = 0;
    animationLength_ = seconds;
}

void ScrollMotion::setZoom(double zoom, Vec2 focus) {
    zoom = std::clamp(zoom, leastZoom_, mostZoom_);
    const Vec2 fromFocus = offset_ - focus;
    // Scales the distance from the focus. With focus 100 and offset 20, going from zoom 1 to 2
    // gives 100 - 80 * 2 = -60, and content point 80 stays under the focus. The clamp below may
    // still shift it near an end.
    offset_ = focus + fromFocus * (zoom / zoom_);
    zoom_ = zoom;
    offset_ = clamped(offset_);
}

void ScrollMotion::scrollBy(Vec2 delta) {
    setOffset(offset_ + onAxes(delta));
}

void ScrollMotion::press(Vec2 point) {
    state_ = State::dragging;
    velocity_ = {};
    // There is always a sample while dragging, since drag measures from the last one.
    samples_.assign(1, {clock_, point});
}

void ScrollMotion::drag(Vec2 point) {
    if (state_ != State::dragging) return;
    // This comes before the old samples are dropped: after a long hold that can empty the list,
    // and the last point would be lost.
    pull(onAxes(point - samples_.back().point));
    std::erase_if(samples_, [&](const Sample& sample) { return sample.time < clock_ - FLING_WINDOW; });
    samples_.push_back({clock_, point});
}

void ScrollMotion::release() {
    if (state_ == State::pinching) state_ = State::resting;
    if (state_ != State::dragging) return;
    // A finger that held still before lifting has no recent samples left, so it gives no fling.
    std::erase_if(samples_, [&](const Sample& sample) { return sample.time < clock_ - FLING_WINDOW; });
    state_ = State::gliding;
    // Without a speed the state is still gliding; the next step turns it to resting and starts the
    // return from an overscroll. Otherwise 30 points in 0.06 seconds make 500 points a second.
    if (samples_.size() < 2 || samples_.back().time <= samples_.front().time) return;
    const Vec2 moved = samples_.back().point - samples_.front().point;
    velocity_ = onAxes(moved / (samples_.back().time - samples_.front().time));
}

void ScrollMotion::pinch(Vec2 first, Vec2 second) {
    const Vec2 middle = (first + second) / 2;
    const double spread = (first - second).length();
    // The first call of a pinch only records the middle and spread; later calls move and zoom by
    // the change since the one before.
    if (state_ == State::pinching) {
        pull(onAxes(middle - pinchMiddle_));
        if (canZoom() && pinchSpread_ > 0) setZoom(zoom_ * spread / pinchSpread_, middle);
    }
    state_ = State::pinching;
    velocity_ = {};
    pinchMiddle_ = middle;
    pinchSpread_ = spread;
}

void ScrollMotion::step(double seconds) {
    clock_ += seconds;
    switch (state_) {
    case State::animating: {
        animationTime_ += seconds;
        const double done = std::min(1.0, animationTime_ / animationLength_);
        // Eases out: at half the time, 1 - 0.5 cubed = 0.875 of the way is done.
        offset_ = lerp(animationStart_, animationEnd_, 1 - std::pow(1 - done, 3));
        if (done >= 1) state_ = State::resting;
        break;
    }
    // Falls through because one axis may have stopped past its end, and must return, while the
    // other still glides.
    case State::gliding: glide(seconds); [[fallthrough]];
    case State::resting: settle(seconds); break;
    case State::dragging:
    case State::pinching: break;
    }
}

Vec2 ScrollMotion::onAxes(Vec2 delta) const {
    switch (axes_) {
    case Axes::vertical: return {0, delta.y};
    case Axes::horizontal: return {delta.x, 0};
    case Axes::both: break;
    }
    return delta;
}

Vec2 ScrollMotion::clamped(Vec2 offset) const {
    const Rect limits = range();
    return {std::clamp(offset.x, limits.x, limits.right()), std::clamp(offset.y, limits.y, limits.top())};
}

void ScrollMotion::pull(Vec2 delta) {
    if (!bounce_) {
        offset_ = clamped(offset_ + delta);
        return;
    }
    // Judged on each axis by where the content is before the move: 10 points past the right end, a
    // pull of 6 further out moves it 3, and 6 back moves it 6.
    const Vec2 inside = clamped(offset_);
    // Resistance grows only while the finger pulls further out, so that pushing back is not sluggish.
    if ((offset_.x - inside.x) * delta.x > 0) delta.x /= 2;
    if ((offset_.y - inside.y) * delta.y > 0) delta.y /= 2;
    offset_ += delta;
}

void ScrollMotion::glide(double seconds) {
    offset_ += velocity_ * seconds;
    const Vec2 inside = clamped(offset_);
    const auto brake = [&](double& position, double limit, double& speed) {
        if (position == limit) {
            speed *= std::exp(-GLIDE_DECAY * seconds);
        } else if (!bounce_) {
            position = limit;
            speed = 0;
        } else {
            speed *= std::exp(-OVERSCROLL_DECAY * seconds);
        }
        // Past an end the glide stops at 64 points a second instead of 8, so the return begins
        // sooner.
        if (std::abs(speed) < STOP_SPEED * (position == limit ? 1 : 8)) speed = 0;
    };
    brake(offset_.x, inside.x, velocity_.x);
    brake(offset_.y, inside.y, velocity_.y);
    if (velocity_ == Vec2{}) state_ = State::resting;
}

void ScrollMotion::settle(double seconds) {
    const Vec2 inside = clamped(offset_);
    const double kept = std::exp(-RETURN_RATE * seconds);
    const auto pullBack = [&](double& position, double limit, double speed) {
        if (speed != 0 || position == limit) return;
        // The decay alone would never reach the limit, so the last half point snaps to it and
        // isMoving can turn false. In a step of 1/60 second about 0.82 of the distance is kept: 20
        // points become 16.4.
        position = std::abs(position - limit) < 0.5 ? limit : limit + (position - limit) * kept;
    };
    pullBack(offset_.x, inside.x, velocity_.x);
    pullBack(offset_.y, inside.y, velocity_.y);
}

} // namespace vz
