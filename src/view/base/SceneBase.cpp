/*
 * Routes the back key to the last child that is a Layer, or to the scene's own onKeyBack when
 * there is none.
 */
#include "view/base/SceneBase.h"

#include "view/base/Layer.h"

#include <ranges>

namespace vz {

SceneBase::SceneBase(Platform platform) {
    if (isIos(platform)) return;
    addKeyListener([this](Key key) {
        if (key != Key::back) return false;
        back();
        return true;
    });
}

void SceneBase::back() {
    for (const auto& child : children() | std::views::reverse) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer->onKeyBack();
    }
    onKeyBack();
}

} // namespace vz
