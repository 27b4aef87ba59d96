/*
 * Keeps the tree of nodes: who owns whom, in what order children are drawn, where each node
 * stands, and whether it is on stage. An added node first gets the director, then enters the
 * stage, and passes both on to its children; a removed one leaves the stage before the director
 * takes it over. Child order and local transforms are recomputed lazily, when a flag says they are
 * stale. Handlers run in the middle of these walks and may change the tree, so the walks over
 * entering and leaving children use copies and check each child again.
 */
#include "engine/scene/Node.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeAgenda.h"

#include <algorithm>
#include <cmath>

namespace vz {

Node::Node() = default;

Node::~Node() {
    // The cell is shared with whoever called liveness() and can outlive the node, so it is cleared
    // to show that the node is gone.
    if (liveness_) *liveness_ = nullptr;
}

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    Node& added = *child;
    added.parent_ = this;
    added.zOrder_ = zOrder;
    added.arrival_ = ++arrivals_;
    // The binary search below needs a sorted list, and an earlier setZOrder may have left it
    // unsorted.
    sortChildren();
    // Equal z keeps the order of arrival, so the newcomer goes after all that are not above it.
    const auto place = std::ranges::upper_bound(children_, zOrder, {}, [](const auto& node) { return node->zOrder_; });
    // With z values 0, 0, 2, a newcomer of z 0 goes in at index 2, before the 2.
    children_.insert(place, std::move(child));
    // The director must be set first, since enterStage uses it without a null check.
    if (director_) added.joinDirector(director_);
    if (onStage_) added.enterStage();
}

void Node::removeFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find_if(siblings, [this](const auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // Cleared before exitStage, so a handler that removes the node again returns at the top.
    // Meanwhile the local pointer keeps the node alive.
    parent_ = nullptr;
    if (onStage_) exitStage();
    if (director_) director_->bury(std::move(self));
}

// Looks at the list afresh each time round, so children added by an exit handler are removed as
// well.
void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

std::span<const std::unique_ptr<Node>> Node::children() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenUnsorted_) return;
    // Arrival breaks ties because this sort is not stable; without it, children of equal z could
    // change places.
    std::ranges::sort(children_, [](const auto& a, const auto& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenUnsorted_ = false;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    zOrder_ = zOrder;
    // The sort waits until the list is next needed, so several changes in a row cost one sort.
    if (parent_) parent_->childrenUnsorted_ = true;
}

// The starting node itself is not matched. For "a/b" it finds a child "a" and searches for "b"
// below it; if that fails, it goes on to the next candidate.
Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Breadth first, so that the nearest of the name wins.
    std::vector<const Node*> level{this};
    while (!level.empty()) {
        std::vector<const Node*> next;
        for (const Node* node : level) {
            for (const auto& child : node->children()) {
                if (child->name_ != name) {
                    next.push_back(child.get());
                } else if (slash == std::string_view::npos) {
                    return child.get();
                } else if (Node* found = child->find(path.substr(slash + 1))) {
                    return found;
                }
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// The size moves the pivot, which is a fraction of it, so the transform goes stale too.
void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

double Node::displayedOpacity() const {
    double opacity = opacity_;
    for (const Node* node = parent_; node; node = node->parent_) opacity *= node->opacity_;
    return opacity;
}

// Applies scale and skew, then rotation, then the shift. A quarter turn of an unscaled node gives
// a = 0, b = -1, c = 1, d = 0, so the x axis points down, which is clockwise with y up.
const Affine& Node::localTransform() const {
    if (!transformDirty_) return transform_;
    double a = scale_.x, b = 0, c = 0, d = scale_.y;
    if (skew_.x != 0 || skew_.y != 0) {
        b = std::tan(toRadians(skew_.y)) * scale_.x;
        c = std::tan(toRadians(skew_.x)) * scale_.y;
    }
    if (rotation_ != 0) {
        // Clockwise with y up.
        const double cosine = std::cos(toRadians(rotation_));
        const double sine = std::sin(toRadians(rotation_));
        const Affine turned{cosine * a + sine * b, cosine * b - sine * a, cosine * c + sine * d, cosine * d - sine * c};
        a = turned.a, b = turned.b, c = turned.c, d = turned.d;
    }
    // The shift puts the pivot exactly on the position. Content of 100 by 40 with anchor (0.5,
    // 0.5) has its pivot at (50, 20); at position (200, 100), unturned and unscaled, the shift is
    // (150, 80).
    const Vec2 pivot = contentSize_.at(anchor_);
    transform_ = {a, b, c, d, position_.x - (a * pivot.x + c * pivot.y), position_.y - (b * pivot.x + d * pivot.y)};
    transformDirty_ = false;
    return transform_;
}

Affine Node::worldTransform() const {
    Affine world = localTransform();
    // The parent goes on the left, so the node's own transform is applied first.
    for (const Node* node = parent_; node; node = node->parent_) world = node->localTransform() * world;
    return world;
}

bool Node::hits(Vec2 world) const {
    const Affine transform = worldTransform();
    // A zero determinant, as from a scale of 0, has no inverse.
    if (transform.a * transform.d - transform.b * transform.c == 0) return false;
    return Rect::of(contentSize_).contains(transform.inverse().apply(world));
}

std::vector<std::size_t> Node::drawingOrder() const {
    // Each level is 2 i + 1 for the i-th child; a node's own turn, an even number, falls between the children
    // below it and those above, since children of negative z are drawn first.
    const auto ownTurn = [](const Node& node) {
        node.sortChildren();
        return 2 * static_cast<std::size_t>(
                       std::ranges::count_if(node.children_, [](const auto& child) { return child->zOrder_ < 0; }));
    };
    std::vector<std::size_t> order{ownTurn(*this)};
    // Collects positions from the node up to the root, then reverses them, so that paths compare
    // from the root down. With one child of negative z, a root's own path is {2}: its first
    // child's begins with 1 and its second's with 3.
    for (const Node* node = this; node->parent_; node = node->parent_) {
        const auto& siblings = node->parent_->children();
        const auto index = std::ranges::find_if(siblings, [node](const auto& child) { return child.get() == node; });
        order.push_back(2 * static_cast<std::size_t>(index - siblings.begin()) + 1);
    }
    std::ranges::reverse(order);
    return order;
}

const std::shared_ptr<Node*>& Node::liveness() {
    if (!liveness_) liveness_ = std::make_shared<Node*>(this);
    return liveness_;
}

void Node::draw(DrawList&, const Affine&, double) {}

void Node::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    if (!visible_) return;
    // The loops below split the list at the first child whose z is not negative, which works only
    // on sorted children.
    sortChildren();
    const Affine world = parentWorld * localTransform();
    const double opacity = parentOpacity * opacity_;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(list, world, opacity);
    draw(list, world, opacity);
    for (; child != children_.end(); ++child) (*child)->visit(list, world, opacity);
}

bool Node::isInView(const DrawList& list, const Affine& world) const {
    // The upright box round the placed rectangle: its centre, and half its size from the columns of the transform.
    const Vec2 half = contentSize_.center();
    const Vec2 middle = world.apply(half);
    // Absolute values give the reach whichever way the node is turned. Content of 100 by 40 after
    // a quarter turn has half sizes 50 and 20, hence a reach of 20 across and 50 up.
    const double reachX = std::abs(world.a) * half.x + std::abs(world.c) * half.y;
    const double reachY = std::abs(world.b) * half.x + std::abs(world.d) * half.y;
    const Rect& view = list.visible();
    return middle.x + reachX >= view.x && middle.x - reachX <= view.right() && middle.y + reachY >= view.y &&
           middle.y - reachY <= view.top();
}

void Node::update(double) {}

// Off stage only the flag is set; enterStage wakes the node later because hasWork sees it.
void Node::scheduleUpdate() {
    updates_ = true;
    if (onStage_ && !ticking_) director_->wake(*this);
}

void Node::unscheduleUpdate() {
    updates_ = false;
}

bool Node::hasWork() const {
    return updates_ || (agenda_ && !agenda_->actions.empty());
}

void Node::tick(double seconds) {
    if (agenda_ && !agenda_->actions.empty()) stepActions(seconds);
    // An action stepped just before may have taken the node off stage or unscheduled the update,
    // so both are checked after the actions.
    if (updates_ && onStage_) director_->log().guard([&] { update(seconds); });
}

void Node::joinDirector(Director* director) {
    director_ = director;
    for (const auto& child : children_) child->joinDirector(director);
}

void Node::enterStage() {
    // Set before onEnter, so that a child added by that handler enters at once through adopt.
    onStage_ = true;
    if (hasWork() && !ticking_) director_->wake(*this);
    director_->log().guard([this] { onEnter(); });
    // A handler may add or remove children meanwhile; those added have entered already, those removed must not.
    std::vector<Node*> entering;
    for (const auto& child : children()) entering.push_back(child.get());
    for (Node* child : entering) {
        // A removed child has lost its parent and one added again is already on stage, so neither
        // enters here.
        if (child->parent_ == this && !child->onStage_) child->enterStage();
    }
}

void Node::exitStage() {
    if (agenda_ && !agenda_->touchListeners.empty()) director_->input().release(*this);
    // Cleared before the children leave, so a child added by an exit handler does not enter a
    // stage that is being left.
    onStage_ = false;
    std::vector<Node*> leaving;
    for (const auto& child : children()) leaving.push_back(child.get());
    for (Node* child : leaving) {
        if (child->parent_ == this && child->onStage_) child->exitStage();
    }
    director_->log().guard([this] { onExit(); });
}

} // namespace vz
