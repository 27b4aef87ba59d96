/*
 * Dresses the placement overlay for moving a castle, with its cost and a confirm button that greys
 * by the place under it. The check handed in is asked again on entering and after each lifted()
 * call.
 */
#include "view/island/PopupTeleport.h"

#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"

namespace vz {

PopupTeleport::PopupTeleport(Screens screens, double zoom, const Price& price, std::function<bool()> available,
                             PlacementActions actions)
    : PlacementOverlay(screens, "layout/Layer_Transfer", std::move(actions)), available_(std::move(available)) {
    root().widget<ImageView>("img_cage").setScale(zoom);
    auto& cost = root().widget<TextBox>("txt_cost");
    // The gold is shown only when no items are held. An item without a picture leaves the layout's
    // icon.
    if (price.items > 0) {
        if (!price.itemPicture.empty()) root().widget<ImageView>("img_icon").setPicture(price.itemPicture);
        cost.setText(std::to_string(price.items));
    } else {
        cost.setText(std::to_string(price.gold));
    }
}

void PopupTeleport::onEnter() {
    PlacementOverlay::onEnter();
    showAvailability();
}

void PopupTeleport::lifted() {
    showAvailability();
    this->screens().audio.playEffect("sound/effect_moveMainLand.mp3");
}

void PopupTeleport::showAvailability() {
    // An empty function counts as a blocked place, since calling it would throw.
    confirmButton().setGreyed(!(available_ && available_()));
}

} // namespace vz
