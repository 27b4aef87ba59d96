/*
 * Runs the resource update behind a progress bar before the game starts. The first entry gathers
 * the settings from the gateway and the packaged files, makes the update, shows its local version
 * and starts it. From then on its handlers drive the screen: they move the bar, call the function
 * given to the constructor, or show an error. They capture this scene, so it has to exist for as
 * long as they can be called.
 */
#include "view/loading/ScenePreload.h"

#include "view/loading/VersionLabel.h"

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"

namespace vz {

namespace {

constexpr const char* ASSET_PATH = "/vazeroz-2017/assets/";

/// The manifest that came with the program, of the files that came with it.
assets::Manifest packagedManifest(const Files& files) {
    const auto text = files.contents("project.lua");
    // A file that cannot be read and one that cannot be parsed both end in an empty manifest.
    auto manifest = text ? assets::parseManifest(*text) : std::nullopt;
    return manifest.value_or(assets::Manifest{});
}

} // namespace

ScenePreload::ScenePreload(Client& client, std::function<void()> started)
    : client_(client), started_(std::move(started)),
      layout_(addChild(client.layouts().loadScene("layout/Scene_Loading"))),
      bar_(layout_.widget<ProgressBar>("img_bar")), note_(layout_.widget<TextBox>("txt_note")) {
    setName("preload");
    bar_.setPercent(0);
    note_.setText("Loading...");
}

void ScenePreload::onEnter() {
    // Entering the scene again leaves the update that was already made as it is, rather than
    // starting another.
    if (update_) return;
    Engine& engine = client_.engine();
    ResourceUpdate::Settings settings{
        .assetUrl = "http://" + client_.settings().gateway + ASSET_PATH,
        .packagedVersion = packagedVersion(engine.files()),
        .packagedManifest = packagedManifest(engine.files()),
    };
    update_.emplace(client_.log(), engine.http(), engine.files(), engine.store(), client_.director().scheduler(),
                    std::move(settings),
                    ResourceUpdate::Handlers{
                        .progress =
                            [this](std::size_t loaded, std::size_t total) {
                                // A total of 0 shows an empty bar instead of dividing by zero.
                                bar_.setPercent(total ? 100.0 * double(loaded) / double(total) : 0);
                                note_.setText(std::to_string(loaded) + "/" + std::to_string(total));
                            },
                        .done = [this] { started_(); },
                        .failed = [this] { note_.setText("Network Error!"); },
                    });
    showVersion(layout_, update_->localVersion(), engine.store());
    update_->start();
}

} // namespace vz
