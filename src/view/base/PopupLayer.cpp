/*
 * Dims the screen and turns a tap on the dim into onKeyBack, while a subclass's panel keeps its
 * own touches through holdTouchesOn.
 */
#include "view/base/PopupLayer.h"

#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/ui/Panel.h"

namespace vz {

PopupLayer::PopupLayer(Color3 dim, double opacity) : dim_(add<Panel>()) {
    dim_.setFill(dim, opacity);
    addTouchListener({.began =
                          [this](const Touch&) {
                              strayed_ = false;
                              return true;
                          },
                      .moved =
                          [this](const Touch& touch) {
                              const Vec2 move = touch.location - touch.start;
                              // Squares are compared: a move of (6, 8) gives 100, which is not
                              // over 100, so it still counts as a tap.
                              strayed_ = strayed_ || move.x * move.x + move.y * move.y > TAP_SLACK * TAP_SLACK;
                          },
                      .ended =
                          [this](const Touch&) {
                              if (!strayed_) onKeyBack();
                          },
                      .swallows = true});
}

void PopupLayer::holdTouchesOn(Node& panel) {
    panel.addTouchListener(
        {.began = [&panel](const Touch& touch) { return panel.hits(touch.location); }, .swallows = true});
}

void PopupLayer::slideUp(Node& panel) {
    // Read before the panel is moved down, as this is where the slide must end.
    const Vec2 place = panel.position();
    panel.setPosition({place.x, place.y - panel.contentSize().height});
    panel.run(moveTo(SLIDE_SECONDS, place, ease::backOut));
}

void PopupLayer::onEnter() {
    // A subclass that overrides onEnter must call this one, or the dim keeps no size.
    setContentSize(director()->designSize());
    dim_.setContentSize(contentSize());
}

} // namespace vz
