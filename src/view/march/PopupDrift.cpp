/*
 * Makes a popup named "drift" and reads nothing from the world object.
 */
#include "view/march/PopupDrift.h"

namespace vz {

std::unique_ptr<PopupDrift> PopupDrift::create(const WorldObject&) {
    auto popup = std::unique_ptr<PopupDrift>(new PopupDrift);
    popup->setName("drift");
    return popup;
}

} // namespace vz
