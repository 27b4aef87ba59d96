/*
 * Dresses the shared placement overlay for a cage: it scales the picture by the map's zoom, sets
 * four arrows swaying without end, and plays a sound when the overlay reports a lift.
 */
#include "view/cage/PopupPutCage.h"

#include "engine/action/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"

namespace vz {

namespace {

/// How far each arrow sways along its diagonal, and how long one way takes.
constexpr double SWAY = 5;
constexpr double SWAY_SECONDS = 0.5;

} // namespace

PopupPutCage::PopupPutCage(Screens screens, double zoom, PlacementActions actions)
    : PlacementOverlay(screens, "layout/Layer_PutCage", std::move(actions)) {
    root().widget<ImageView>("img_cage").setScale(zoom);
    // Each arrow has its own diagonal: the first one moves 5 to the negative x side and 5 up the y
    // axis.
    const std::pair<const char*, Vec2> arrows[] = {{"img_cageUp", {-SWAY, SWAY}},
                                                   {"img_cageDown", {SWAY, -SWAY}},
                                                   {"img_cageLeft", {-SWAY, -SWAY}},
                                                   {"img_cageRight", {SWAY, SWAY}}};
    for (const auto& [name, way] : arrows) {
        // The way out and the way back cancel out, so an arrow is at its starting place again
        // after each second and does not drift.
        root().widget<ImageView>(name).run(forever(sequence(moveBy(SWAY_SECONDS, way), moveBy(SWAY_SECONDS, -way))));
    }
}

void PopupPutCage::lifted() {
    this->screens().audio.playEffect("sound/effect_moveCage.mp3");
}

} // namespace vz
