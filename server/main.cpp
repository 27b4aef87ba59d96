// The local server: the game server, the central gateway and the asset server that the client talks to, for
// development and tests. It keeps everything in memory and listens on loopback only.

#include "config/Rules.h"
#include "core/Log.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The packaged data, beside the folder of the program.
fs::path packagedFolder() {
    // /proc/self/exe is Linux's link to the running program. Going up two parents leads from
    // /opt/game/bin/server to /opt/game, and so to /opt/game/res. If the link cannot be read, res
    // is taken from the working folder.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : program.parent_path().parent_path()) / "res";
}

// Reads in binary, so the bytes arrive unchanged. Nothing means the file could not be opened; an
// empty file gives an empty text instead.
std::optional<std::string> readIn(const fs::path& folder, std::string_view path) {
    std::ifstream file(folder / path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Exits with 2 for a bad command line or a folder without rules tables, with 1 when the server
// cannot listen, and with 0 for help or once run() returns.
int main(int argc, char** argv) {
    vz::ServerOptions options;
    std::string start = "new";
    CLI::App app{"The local server of Vazeroz: game server, gateway and assets on loopback"};
    app.add_option("--http-port", options.httpPort, "the gateway's and the assets' port, 0 for a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--game-port", options.gamePort, "the game port, 0 for a free one")->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "the seed of the world");
    app.add_option("--start", start, "what a new lord gets")->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--speed", options.speed, "how many times faster jobs and voyages end")
        ->check(CLI::Range(1, 100000));
    app.add_option("--assets", options.assets, "the folder of the files to hand out")->check(CLI::ExistingDirectory);
    try {
        // CLI11 reports --help by throwing too, and CallForHelp is itself a ParseError, so its
        // handler has to come first or help would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "vazeroz-server: %s\n", error.what());
        return 2;
    }
    options.start = start == "veteran" ? vz::StartKind::veteran : vz::StartKind::newcomer;
    const fs::path packaged = packagedFolder();
    if (options.assets.empty()) options.assets = packaged;
    std::error_code same;
    // Compares what the paths lead to, not their spelling, so a link to the packaged folder counts
    // as that folder. With the error code, a missing folder gives false instead of an exception.
    options.packagedAssets = fs::equivalent(options.assets, packaged, same);

    vz::Log log(vz::Log::standardError());
    const fs::path data = options.assets;
    // Holds data by reference, so data has to outlive the reader.
    const vz::ReadFile readFile = [&data](std::string_view path) { return readIn(data, path); };
    const vz::Rules rules = vz::Rules::load({&readFile, 1}, log);
    // The option check only proved that the folder exists, not that it holds any tables.
    if (rules.buildings.empty() || rules.ports.empty()) {
        std::fprintf(stderr, "vazeroz-server: no rules tables in %s\n", data.c_str());
        return 2;
    }
    vz::LocalServer server(
        rules, options,
        [] {
            using namespace std::chrono;
            return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        },
        log);
    if (!server.listen(options.httpPort, options.gamePort)) {
        std::fprintf(stderr, "vazeroz-server: port %d or %d is taken\n", options.httpPort, options.gamePort);
        return 1;
    }
    // Prints the ports from the server, since an option of 0 asked for a free one. The flush
    // matters when stdout is a pipe: the line would otherwise sit in the buffer while run() works.
    std::printf("ready http=%d game=%d\n", server.httpPort(), server.gamePort());
    std::fflush(stdout);
    server.run();
}
