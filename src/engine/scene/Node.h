#pragma once

#include "core/Geometry.h"
#include "engine/base/Affine.h"
#include "engine/base/Audience.h"
#include "engine/base/Color.h"
#include "engine/base/EventBus.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Action;
class Director;
class DrawList;

/// Names an action or a timer of one node, to stop it early.
using ActionId = std::uint32_t;

/// A thing on the stage. A parent owns its children and draws them in z-order, equal z in the order they came.
/// A removed node leaves the stage at once and is freed after the frame, so a handler may remove its own node.
class Node : public Attendee {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Makes a child and returns it; the parent owns it.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& addChild(std::unique_ptr<T> child, int zOrder = 0) {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }

    /// Takes the node off the stage now. It is freed after the frame, or at once if it never reached a director.
    void removeFromParent();
    void removeAllChildren();

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const;
    /// The descendant at a path of names joined by '/', each the nearest of that name below the one before.
    [[nodiscard]] Node* find(std::string_view path) const;
    [[nodiscard]] Node* childByTag(int tag) const;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position, transformDirty_ = true; }
    /// The point of the content, as fractions of its size, that stands at the position and that it turns round.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor, transformDirty_ = true; }
    [[nodiscard]] Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    [[nodiscard]] double scaleX() const { return scale_.x; }
    [[nodiscard]] double scaleY() const { return scale_.y; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { scale_ = {x, y}, transformDirty_ = true; }
    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees, transformDirty_ = true; }
    /// Degrees: x leans vertical lines to the right, y lifts horizontal lines on the right.
    [[nodiscard]] Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees, transformDirty_ = true; }
    /// Mirrors what the node itself draws within its content rectangle; children are not mirrored.
    [[nodiscard]] bool flippedX() const { return flipX_; }
    [[nodiscard]] bool flippedY() const { return flipY_; }
    void setFlipped(bool x, bool y) { flipX_ = x, flipY_ = y; }

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    /// From 0 to 1. Children are drawn at their own times their parent's displayed opacity.
    [[nodiscard]] double opacity() const { return opacity_; }
    void setOpacity(double opacity) { opacity_ = opacity; }
    [[nodiscard]] double displayedOpacity() const;

    /// From the content's space to the parent's.
    [[nodiscard]] const Affine& localTransform() const;
    /// From the content's space to the scene's, which is the screen's in design points.
    [[nodiscard]] Affine worldTransform() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The content rectangle in the parent's space, and in the scene's.
    [[nodiscard]] Rect boundingBox() const { return localTransform().bounds(Rect::of(contentSize_)); }
    [[nodiscard]] Rect worldBox() const { return worldTransform().bounds(Rect::of(contentSize_)); }

    /// Starts an action on the node. It runs while the node is on stage, and ends with it.
    ActionId run(std::unique_ptr<Action> action, int tag = -1);
    void stop(ActionId action);
    void stopByTag(int tag);
    void stopAllActions();
    [[nodiscard]] std::size_t actionCount() const;

    /// Calls the handler once, the given seconds of stage time from now. A timer is an action of the node.
    ActionId after(double seconds, std::function<void()> handler);
    /// Calls the handler every given seconds of stage time, the first time one period from now.
    ActionId every(double seconds, std::function<void()> handler);

    /// Listeners that hear while the node is on stage and visible, and end with it.
    void addTouchListener(TouchListener listener);
    /// The handler returns whether it took the key, which then goes to no listener below.
    void addKeyListener(std::function<bool(Key)> handler);
    /// Hears the mouse wheel, turned at a point of the scene by steps (positive away from the player); returns
    /// whether it took the turn.
    void addWheelListener(std::function<bool(Vec2 location, double steps)> handler);

    /// Subscribes to an event for as long as the node lives; it hears only while the node is on stage.
    template <class Event, class Handler>
    void listen(EventBus& bus, Handler handler) {
        keep(bus.subscribe<Event>(std::move(handler), this));
    }
    /// Keeps a subscription for as long as the node lives; one made with the node as its owner hears only while
    /// the node is on stage.
    void keep(Subscription subscription);

    /// Whether a point of the scene falls on the content rectangle; never while the node is scaled to nothing.
    [[nodiscard]] bool hits(Vec2 world) const;

    /// Whether the node is in the shown scene: only then do its actions, timers and listeners run.
    [[nodiscard]] bool isOnStage() const override { return onStage_; }
    [[nodiscard]] std::vector<std::size_t> drawingOrder() const override;
    /// The director of the scene the node belongs to, shown or not; null before it joins one.
    [[nodiscard]] Director* director() const { return director_; }

    /// Draws the node and its children; a node that changes how its children are drawn (a clip) overrides it.
    virtual void visit(DrawList& list, const Affine& parentWorld, double parentOpacity);

    /// Goes null when the node is freed. Handles are made by `Handle`.
    [[nodiscard]] const std::shared_ptr<Node*>& liveness();

protected:
    /// Called when the node comes on stage (parents before children) and leaves it (children before parents).
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Writes what the node itself shows. `world` maps the content's space to the scene's.
    virtual void draw(DrawList& list, const Affine& world, double opacity);

    /// Whether the content rectangle, so placed, can be seen in the frame; a drawable skips its geometry if not.
    [[nodiscard]] bool isInView(const DrawList& list, const Affine& world) const;

    /// Called once a frame with the seconds since the last, while on stage, after `scheduleUpdate`.
    virtual void update(double seconds);
    void scheduleUpdate();
    void unscheduleUpdate();

private:
    friend class Director;
    friend class Input;
    struct ActionSlot;
    struct Agenda;

    Agenda& agenda();
    void stepActions(double seconds);

    void adopt(std::unique_ptr<Node> child, int zOrder);
    void joinDirector(Director* director);
    void enterStage();
    void exitStage();
    /// Runs the node's share of the frame.
    void tick(double seconds);
    [[nodiscard]] bool hasWork() const;
    void sortChildren() const;

    Node* parent_ = nullptr;
    Director* director_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<Node*> liveness_;
    /// Actions and listeners, made when the first comes.
    std::unique_ptr<Agenda> agenda_;
    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;
    std::uint32_t arrival_ = 0;
    std::uint32_t arrivals_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    double rotation_ = 0;
    double opacity_ = 1;
    mutable Affine transform_;
    Color3 color_;

    mutable bool transformDirty_ = false;
    mutable bool childrenUnsorted_ = false;
    bool visible_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    bool onStage_ = false;
    bool updates_ = false;
    bool ticking_ = false;
};

} // namespace vz
