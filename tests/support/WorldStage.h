#pragma once

#include "boot/Boot.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/ClientStage.h"

namespace vz::test {

/// A whole client against its own local server, as the player sees it: the login leads to the sea map with its
/// heads-up display, and the screens' own hooks show the toasts, which are also kept.
class WorldStage : public ClientStage {
protected:
    void openWorld(Platform platform = Platform::android) {
        open(platform);
        Client::Hooks hooks = screenHooks(*client);
        hooks.toast = [this, shown = hooks.toast](std::string_view text) {
            toasts.emplace_back(text);
            shown(text);
        };
        hooks.enterWorld = [this, enter = hooks.enterWorld] {
            ++worldsEntered;
            enter();
        };
        client->setHooks(std::move(hooks));
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1 && pilot->find("btn_beibao") != nullptr; }));
    }

    /// The name of the running scene, or none.
    [[nodiscard]] std::string running() const {
        const Scene* scene = client->director().runningScene();
        return scene ? scene->name() : std::string();
    }
};

} // namespace vz::test
