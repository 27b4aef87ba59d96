/*
 * Stops touches by claiming each one as it begins, and sizes itself and its optional fill to the
 * design size on entering the scene.
 */
#include "view/base/ModalLayer.h"

#include "engine/ui/Panel.h"

namespace vz {

ModalLayer::ModalLayer(std::optional<Color3> fill, double opacity) {
    if (fill) {
        fill_ = &add<Panel>();
        fill_->setFill(fill, opacity);
    }
    addTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
}

void ModalLayer::onEnter() {
    setContentSize(director()->designSize());
    if (fill_) fill_->setContentSize(contentSize());
}

} // namespace vz
