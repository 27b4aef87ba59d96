#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ClientStage.h"

namespace vz::test {

/// A whole client against its own local server, as the player sees it: the login leads to the sea map with its
/// heads-up display.
class WorldStage : public ClientStage {
protected:
    void openWorld(Platform platform = Platform::android) {
        open(platform);
        showTheScreens();
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1 && pilot->find("btn_beibao") != nullptr; }, 30));
    }

    /// The name of the running scene, or none.
    [[nodiscard]] std::string running() const {
        const Scene* scene = client->director().runningScene();
        return scene ? scene->name() : std::string();
    }
};

} // namespace vz::test
