#include "boot/Boot.h"

#include "engine/platform/Files.h"
#include "engine/text/FontLibrary.h"

namespace vz {

std::unique_ptr<Client> makeClient(Log& log, const Options& options, NativeBridge* bridge, std::string& error) {
    Engine::Options engineOptions{Files::besideProgram(), options.dataDir, {.size = options.window}};
    auto engine = Engine::create(log, engineOptions, error);
    if (!engine) return nullptr;
    engine->showStatistics(isDesktop(options.client.platform));
    return std::make_unique<Client>(log, std::move(engine), options.client, bridge);
}

void start(Client& client) {
    client.log().guard([&] { client.plugin().init(); });
}

} // namespace vz
