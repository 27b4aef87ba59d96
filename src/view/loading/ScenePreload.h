#pragma once

#include "app/ResourceUpdate.h"
#include "engine/scene/Scene.h"
#include "view/base/Client.h"

#include <functional>
#include <optional>

namespace vz {

class LayoutRoot;
class ProgressBar;
class TextBox;

/// The first screen of the phone builds: brings the files up to the asset server's version before the game starts.
class ScenePreload : public Scene {
public:
    /// `started` runs once everything is current.
    ScenePreload(Client& client, std::function<void()> started);

protected:
    void onEnter() override;

private:
    Client& client_;
    std::function<void()> started_;
    LayoutRoot& layout_;
    ProgressBar& bar_;
    TextBox& note_;
    std::optional<ResourceUpdate> update_;
};

} // namespace vz
