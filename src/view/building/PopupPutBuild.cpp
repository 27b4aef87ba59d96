/*
 * Dresses the shared placement overlay for a building: it sets the picture of the chosen kind at
 * the map's zoom, takes the four arrows out and labels the confirm button.
 */
#include "view/building/PopupPutBuild.h"

#include "config/Text.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/WidgetServices.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// The picture stands on the tile, a little above the marker's middle.
constexpr double RAISE = 20;

} // namespace

PopupPutBuild::PopupPutBuild(Screens screens, int bid, double zoom, PlacementActions actions)
    : PlacementOverlay(screens, "layout/Layer_PutCage", std::move(actions)) {
    auto& picture = root().widget<ImageView>("img_cage");
    picture.setPicture(fmt::format("world/building_{}.png", bid));
    picture.setScale(zoom);
    // Added to the position the layout gives, not put in its place: a y of 200 becomes 220,
    // whatever the zoom.
    picture.setPosition(picture.position() + Vec2{0, RAISE});
    for (const char* arrow : {"img_cageUp", "img_cageDown", "img_cageLeft", "img_cageRight"}) {
        root().widget<ImageView>(arrow).removeFromParent();
    }
    root().widget<TextBox>("txt_confirm").setText(screens.widgets.text(static_cast<int>(Text::place)));
}

} // namespace vz
