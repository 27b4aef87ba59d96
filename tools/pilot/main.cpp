#include "Pilot.h"
#include "StandInBridge.h"
#include "boot/Boot.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

/// The client without hands: the same options as the game's, drawn offscreen, on a clock that moves only when told.
int main(int argc, char** argv) {
    using namespace vz;
    constexpr std::array platforms{Platform::linux, Platform::windows, Platform::mac, Platform::android,
                                   Platform::iphone};
    int status = 0;
    auto options = parseOptions(argc, argv, platforms, status);
    if (!options) return status;
    if (options->window == Size{}) options->window = {640, 1136};
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Logging to standard error keeps the answers on standard output free of other lines.
    Log log(Log::standardError());
    StandInBridge bridge;
    const bool phone = isAndroid(options->client.platform) || isIos(options->client.platform);
    std::string error;
    auto client = makeClient(log, *options, phone ? &bridge : nullptr, error);
    if (!client) {
        log.warn("{}", error);
        return 1;
    }
    start(*client);
    Pilot pilot(client->engine(), {.tileOnScreen = [&](int x, int y) { return tileOnScreen(*client, x, y); },
                                   .native = [&](std::string_view text) { return bridge.callBack(text); }});
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        // std::endl flushes, so a program that waits for each answer before sending its next
        // command is not left hanging.
        std::cout << pilot.handle(line) << std::endl;
    }
    // The client goes before SDL shuts down and while the log and bridge it was given still exist.
    client.reset();
    SDL_Quit();
    return 0;
}
