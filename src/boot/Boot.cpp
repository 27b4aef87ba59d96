/*
 * Creates the engine and the client, connects the client's events to alerts, toasts and scenes,
 * and leads a run to its login. makeClient() installs the callbacks from screenHooks(), and
 * start() then chooses the first scene. Apart from makeClient(), the functions work on a client
 * that the caller owns.
 */
#include "boot/Boot.h"

#include <chrono>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Popup.h"
#include "view/loading/SceneLoading.h"
#include "view/loading/ScenePreload.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

namespace vz {

std::unique_ptr<Client> makeClient(Log& log, const Options& options, NativeBridge* bridge, std::string& error) {
    // Each run sees its own chance, from the clock, as a game should.
    Engine::Options engineOptions{
        Files::besideProgram(),
        options.dataDir,
        {.size = options.window},
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};
    auto engine = Engine::create(log, engineOptions, error);
    if (!engine) return nullptr;
    engine->showStatistics(isDesktop(options.client.platform));
    auto client = std::make_unique<Client>(log, std::move(engine), options.client, bridge);
    // The hooks can only be made now, because they capture a reference to the finished client.
    client->setHooks(screenHooks(*client));
    return client;
}

// Every hook refers to `client`, so none may be called after the client is gone.
Client::Hooks screenHooks(Client& client) {
    const auto logInAfresh = [&client] {
        // The stack returns to its root before the replacement, so that the loading scene does not
        // end up on top of older scenes.
        client.director().popToRoot();
        client.director().replace(std::make_unique<SceneLoading>(client, false));
    };
    // The hooks below copy this lambda, so it may outlive the function. The texts are looked up
    // when an alert is shown, not when the hooks are made.
    const auto alert = [&client](Text title, Text content, Alert::Callback onConfirm, Alert::Callback onCancel) {
        Layer::addSelf(client.director(),
                       AlertNormal::create(client.screens(), client.texts()[title], client.texts()[content],
                                           std::move(onConfirm), std::move(onCancel)));
    };
    // The alerts differ in their buttons: after a lost link both log in afresh, after a failed
    // connection confirming does nothing, and for a reconnect only confirming logs in.
    return {.toast =
                [&client](std::string_view text) {
                    Popup(client.director(), client.widgets()).showToast(std::string(text));
                },
            .linkLost = [=] { alert(Text::system, Text::linkLost, logInAfresh, logInAfresh); },
            .connectFailed = [=] { alert(Text::system, Text::connectFailed, [] {}, {}); },
            .reconnect = [=] { alert(Text::warning, Text::reconnect, logInAfresh, {}); },
            .playEffect = [&client](std::string_view file) { client.engine().audio().playEffect(file); },
            .enterWorld = [&client] { client.director().replace(std::make_unique<SceneWorld>(client)); },
            .logInAgain =
                [&client](bool switchingAccount) {
                    client.director().popToRoot();
                    client.director().replace(std::make_unique<SceneLoading>(client, switchingAccount));
                }};
}

namespace {

/// What runs once the files are current: the native services, then the login.
void startGame(Client& client) {
    client.log().guard([&] { client.plugin().init(); });
    client.director().replace(std::make_unique<SceneLoading>(client, false));
}

} // namespace

std::optional<Vec2> tileOnScreen(Client& client, int x, int y) {
    // The cast gives null both when no scene runs and when another kind of scene does, so one
    // check covers the two.
    auto* scene = dynamic_cast<SceneWorld*>(client.director().runningScene());
    if (!scene) return std::nullopt;
    return scene->world().tileOnScreen(x, y);
}

void start(Client& client) {
    if (isDesktop(client.platform())) return startGame(client);
    // startGame() is handed over as a callback, so the login scene waits until the preload scene
    // calls it.
    client.director().replace(std::make_unique<ScenePreload>(client, [&client] { startGame(client); }));
}

} // namespace vz
