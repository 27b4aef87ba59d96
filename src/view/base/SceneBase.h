#pragma once

#include "app/Platform.h"
#include "engine/scene/Scene.h"

namespace vz {

/// A full screen, pushed on the stack. The back key (not on iOS, which has none) closes its topmost layer, or the
/// screen itself when it has none.
class SceneBase : public Scene {
public:
    explicit SceneBase(Platform platform);

    /// What closing means for this screen; by default it leaves the stack.
    virtual void onKeyBack() { close(); }

private:
    void back();
};

} // namespace vz
