#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "view/base/ZOrder.h"

#include <memory>

namespace vz {

/// An overlay on the running scene: a dialog, a popup or a placing tool. The back key closes the topmost one.
class Layer : public Node {
public:
    /// Puts the layer on the scene that runs now, over its content, and returns it; null when no scene runs.
    template <class T>
    static T* addSelf(Director& director, std::unique_ptr<T> layer) {
        Scene* scene = director.runningScene();
        if (!scene) return nullptr;
        return &scene->addChild(std::move(layer), Z_POPUP);
    }

    /// What closing means for this layer, as the back key or a tap beside it asks; by default it goes.
    virtual void onKeyBack() { removeFromParent(); }
};

} // namespace vz
