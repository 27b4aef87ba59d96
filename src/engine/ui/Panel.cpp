/*
 * Draws a fill or a picture beneath a node's children and tells whether clipping hides a point.
 * The picture is a child ordered below the others and resized to the panel on each visit, while
 * the fill is a single quad taken through the panel's transform. One flag steers both the clipped
 * drawing and the answer of isClippedAway.
 */
#include "engine/ui/Panel.h"

#include "engine/render/DrawList.h"
#include "engine/ui/ImageView.h"

#include <limits>

namespace vz {
namespace {

/// The corners of the content rectangle as the DrawList wants them: lower left, lower right, upper right, upper left.
void corners(const Affine& world, Size size, std::uint32_t color, Vertex (&into)[4]) {
    const Vec2 points[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 at = world.apply(points[corner]);
        into[corner] = {static_cast<float>(at.x), static_cast<float>(at.y), 0, 0, color};
    }
}

} // namespace

void Panel::setBackground(const WidgetServices& services, const std::string& picture,
                          std::optional<NineSlice::Insets> insets) {
    if (!background_) {
        background_ = &addChild(std::make_unique<ImageView>(services), std::numeric_limits<int>::min());
    }
    background_->setPicture(picture, insets);
    // Only a panel that still has no size takes the picture's; otherwise the next visit stretches
    // the picture to the panel.
    if (contentSize() == Size{}) setContentSize(background_->contentSize());
}

bool Panel::isClippedAway(const Node& node, Vec2 world) {
    // The walk starts at the parent, so a node's own clipping does not count, and climbs to the
    // root because one panel on the way is enough to hide the point.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* panel = dynamic_cast<const Panel*>(above);
        if (panel && panel->clipping_ && !panel->hits(world)) return true;
    }
    return false;
}

void Panel::draw(DrawList& list, const Affine& world, double opacity) {
    if (!fill_ || !isInView(list, world)) return;
    Vertex quad[4];
    corners(world, contentSize(), packPremultiplied(*fill_, opacity * fillOpacity_), quad);
    list.quad({}, quad);
}

void Panel::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    if (background_) background_->setContentSize(contentSize());
    if (clipping_) {
        ClippingNode::visit(list, parentWorld, parentOpacity);
    } else {
        // Unclipped, the panel draws as any node does.
        Node::visit(list, parentWorld, parentOpacity); // NOLINT(bugprone-parent-virtual-call)
    }
}

} // namespace vz
