#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/WidgetSpec.h"

#include <array>
#include <functional>
#include <optional>

namespace vz {

/// Shows a part of a larger container, which one or two fingers move and zoom, and which glides on after a fling.
/// The view is the node's content size; what it shows is added to `container`. The offset is where the container's
/// origin lies in the view.
class ScrollView : public Panel {
public:
    ScrollView();

    [[nodiscard]] Node& container() { return container_; }
    [[nodiscard]] const Node& container() const { return container_; }

    void setDirection(Direction direction);
    [[nodiscard]] Direction direction() const { return direction_; }
    void setBounce(bool bounce) { motion_.setBounce(bounce); }
    /// The container's size at zoom 1. It keeps its top where it was in the view, as a list that grows downward.
    void setInnerSize(Size size);
    [[nodiscard]] Size innerSize() const { return container_.contentSize(); }

    /// At once: the scroll handler has run when this returns. Within the ends.
    void setContentOffset(Vec2 offset);
    /// In an animation of that length, with the scroll handler at every step.
    void scrollTo(Vec2 offset, double seconds);
    [[nodiscard]] Vec2 contentOffset() const { return motion_.offset(); }
    /// The offsets that show no space beyond the container.
    [[nodiscard]] Rect offsetRange();
    /// The start is the container's top for a vertical view, its left for the others.
    void scrollToStart(double seconds = 0);
    void scrollToEnd(double seconds = 0);

    void setZoomLimits(double least, double most);
    /// Keeps the point of the view at `focus` over the same point of the container; the middle by default.
    void setZoom(double zoom, std::optional<Vec2> focus = std::nullopt);
    [[nodiscard]] double zoom() const { return motion_.zoom(); }

    /// While a finger holds the container.
    [[nodiscard]] bool isDragging() const { return motion_.isDragging(); }
    [[nodiscard]] bool isMoving() const { return motion_.isMoving(); }

    /// Called on every change of the offset, and of the zoom.
    void onScroll(std::function<void()> handler) { onScroll_ = std::move(handler); }
    void onZoom(std::function<void()> handler) { onZoom_ = std::move(handler); }

    /// A mouse wheel over the view: it zooms a view that can zoom, and scrolls any other.
    void wheel(Vec2 world, double steps);

protected:
    void update(double seconds) override;

    /// After each change of offset or zoom, before the handlers: a subclass places what has come into view.
    virtual void scrolled() {}
    /// A finger lifted from a view that it dragged; a subclass may start its own motion.
    virtual void released() {}
    /// The view took another size, as a list stretched to a tall screen does; a subclass lays its items out again.
    virtual void resized() {}

    [[nodiscard]] ScrollMotion& motion() { return motion_; }
    /// Puts the container where the motion says, and tells of the change.
    void sync();

private:
    struct Finger {
        int id;
        Vec2 point;
    };

    bool fingerDown(int id, Vec2 world);
    void fingerMoved(int id, Vec2 world);
    void fingerUp(int id);
    /// Follows a view size set from outside, such as a layout's.
    void followSize();

    Node& container_;
    ScrollMotion motion_;
    Direction direction_ = Direction::vertical;
    std::array<std::optional<Finger>, 2> fingers_;
    Vec2 shownOffset_;
    double shownZoom_ = 1;
    std::function<void()> onScroll_;
    std::function<void()> onZoom_;
};

} // namespace vz
