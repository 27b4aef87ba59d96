#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <vector>

namespace vz {

/// How the content of a scroll view moves under the fingers and after them: dragging, the glide after a fling, the
/// pull back after an overscroll, two-finger zoom and animated scrolls. The offset is where the content's origin lies
/// in the view's points; time passes only through `step`.
class ScrollMotion {
public:
    enum class Axes : std::uint8_t { vertical, horizontal, both };

    void setViewSize(Size size);
    /// The content's size at zoom 1.
    void setContentSize(Size size);
    void setAxes(Axes axes) { axes_ = axes; }
    /// With bounce, the content can be pulled past its ends and springs back; without, it stops at them.
    void setBounce(bool bounce) { bounce_ = bounce; }
    void setZoomLimits(double least, double most);

    [[nodiscard]] Vec2 offset() const { return offset_; }
    [[nodiscard]] double zoom() const { return zoom_; }
    [[nodiscard]] Size viewSize() const { return view_; }
    [[nodiscard]] Size contentSize() const { return content_; }
    /// Points a second, while gliding.
    [[nodiscard]] Vec2 velocity() const { return velocity_; }
    [[nodiscard]] bool canZoom() const { return leastZoom_ < mostZoom_; }
    [[nodiscard]] bool isDragging() const { return state_ == State::dragging; }
    /// Gliding, animating or springing back: the offset will change without a finger.
    [[nodiscard]] bool isMoving() const;
    /// The offsets at which no space shows beyond the content. Content smaller than the view keeps to its top left.
    [[nodiscard]] Rect range() const;

    /// Both stop any motion. The offset is kept within `range`.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, double seconds);
    /// Zooms within the limits, keeping the content under `focus`, a point of the view, where it is.
    void setZoom(double zoom, Vec2 focus);
    /// Moves by a wheel or a key, at once and within the range.
    void scrollBy(Vec2 delta);

    /// One finger: where it lands, moves and lifts, in the view's points.
    void press(Vec2 point);
    void drag(Vec2 point);
    void release();
    /// Two fingers, given as the pair each time either moves; a `press` of the remaining finger ends the pinch.
    void pinch(Vec2 first, Vec2 second);

    void step(double seconds);

private:
    enum class State : std::uint8_t { resting, dragging, pinching, gliding, animating };
    struct Sample {
        double time;
        Vec2 point;
    };

    [[nodiscard]] Vec2 onAxes(Vec2 delta) const;
    [[nodiscard]] Vec2 clamped(Vec2 offset) const;
    /// Moves by `delta`, at half speed where the content is already past an end.
    void pull(Vec2 delta);
    void glide(double seconds);
    void settle(double seconds);

    Size view_;
    Size content_;
    Axes axes_ = Axes::vertical;
    bool bounce_ = true;
    double leastZoom_ = 1;
    double mostZoom_ = 1;

    State state_ = State::resting;
    Vec2 offset_;
    double zoom_ = 1;
    double clock_ = 0;
    Vec2 velocity_;
    std::vector<Sample> samples_;
    Vec2 pinchMiddle_;
    double pinchSpread_ = 0;
    Vec2 animationStart_;
    Vec2 animationEnd_;
    double animationTime_ = 0;
    double animationLength_ = 0;
};

} // namespace vz
