#include "boot/Boot.h"

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "view/loading/SceneLoading.h"
#include "view/loading/ScenePreload.h"

namespace vz {

std::unique_ptr<Client> makeClient(Log& log, const Options& options, NativeBridge* bridge, std::string& error) {
    Engine::Options engineOptions{Files::besideProgram(), options.dataDir, {.size = options.window}};
    auto engine = Engine::create(log, engineOptions, error);
    if (!engine) return nullptr;
    engine->showStatistics(isDesktop(options.client.platform));
    return std::make_unique<Client>(log, std::move(engine), options.client, bridge);
}

namespace {

/// What runs once the files are current: the native services, then the login.
void startGame(Client& client) {
    client.log().guard([&] { client.plugin().init(); });
    client.director().replace(std::make_unique<SceneLoading>(client, false));
}

} // namespace

void start(Client& client) {
    if (isDesktop(client.platform())) return startGame(client);
    client.director().replace(std::make_unique<ScenePreload>(client, [&client] { startGame(client); }));
}

} // namespace vz
