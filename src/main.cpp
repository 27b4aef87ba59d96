/*
 * Turns the command line into options, builds the client from them and runs its engine until that
 * returns.
 */
#include "boot/Boot.h"

#include <SDL.h>

#include <array>

int main(int argc, char** argv) {
    using namespace vz;
    constexpr std::array platforms{Platform::linux, Platform::windows, Platform::mac};
    int status = 0;
    const auto options = parseOptions(argc, argv, platforms, status);
    if (!options) return status;

    Log log(Log::standardError());
    std::string error;
    auto client = makeClient(log, *options, nullptr, error);
    if (!client) {
        log.warn("{}", error);
        return 1;
    }
    start(*client);
    client->engine().run();
    // The client goes before SDL_Quit, so that its destructor still runs with SDL up.
    client.reset();
    SDL_Quit();
    return 0;
}
