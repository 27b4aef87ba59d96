/*
 * Lays a touch-catching layer with confirm and cancel over the map and reports drags, lifts and
 * the outcome through PlacementActions. Cancel, the back key and confirm all go through
 * onKeyBack(), so `stop` runs for each of them.
 */
#include "view/parts/PlacementOverlay.h"

#include "app/Click.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Layouts.h"

namespace vz {

PlacementOverlay::PlacementOverlay(Screens screens, std::string_view layout, PlacementActions actions)
    : screens_(screens), actions_(std::move(actions)), root_(addChild(screens.layouts.loadLayer(layout))),
      confirm_(root_.widget<Button>("btn_confirm")) {
    setContentSize(screens.director.designSize());
    // The buttons are drawn above this node and hear a touch first; whatever they leave moves the marker.
    addTouchListener({.began = [](const Touch&) { return true; },
                      .moved =
                          [this](const Touch& touch) {
                              // The delta is counted from the previous touch position, so the
                              // receiver has to add the deltas up.
                              if (actions_.drag) actions_.drag(touch.location - touch.previous);
                          },
                      .ended =
                          [this](const Touch&) {
                              lifted();
                              if (actions_.release) actions_.release();
                          },
                      .swallows = true});
    addClickListener1(
        confirm_,
        [this] {
            if (closed_) return;
            // Closing first means that `stop` has run before `confirm` is called.
            onKeyBack();
            if (actions_.confirm) actions_.confirm();
        },
        screens_.audio);
    addClickListener1(
        root_.widget<Button>("btn_cancel"), [this] { onKeyBack(); }, screens_.audio);
}

void PlacementOverlay::onKeyBack() {
    if (closed_) return;
    // Set before `stop` runs, so that a `stop` that leads back here returns at once.
    closed_ = true;
    if (actions_.stop) actions_.stop();
    removeFromParent();
}

} // namespace vz
