/*
 * Turns the command line and the environment into Options by way of CLI11. Defaults are set first,
 * parsing overwrites what the user gave, and the window text and data folder are settled
 * afterwards. Each failure returns nothing and sets the exit status, which stays untouched on
 * success.
 */
#include "boot/Options.h"

#include "engine/platform/Files.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

namespace vz {

namespace {

/// The local server's addresses, which scripts/play starts.
constexpr const char* LOCAL_GATEWAY = "127.0.0.1:7800";
constexpr const char* LOCAL_GAME = "127.0.0.1:5000";

std::optional<Size> windowSize(const std::string& text) {
    unsigned width = 0;
    unsigned height = 0;
    char by = 0;
    // All three parts must be read: "640x960" passes, while "640" stops after one part, "640*960"
    // has the wrong sign between the numbers and "0x960" has no width.
    if (std::sscanf(text.c_str(), "%u%c%u", &width, &by, &height) != 3 || by != 'x' || width == 0 || height == 0) {
        return std::nullopt;
    }
    return Size{double(width), double(height)};
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::span<const Platform> platforms,
                                    int& exitStatus) {
    Options options;
    // The first platform is the default, so the list must not be empty.
    options.client.platform = platforms.front();
    options.client.gateway = LOCAL_GATEWAY;
    options.client.devHost = LOCAL_GAME;

    // Only names whose platform is in the caller's list are entered, so --platform refuses the
    // others.
    std::map<std::string, Platform> names;
    for (const Platform platform : platforms) {
        for (const char* name : {"linux", "windows", "mac", "android", "ios"}) {
            if (platformNamed(name) == platform) names.emplace(name, platform);
        }
    }
    std::string dataDir;
    std::string window;
    CLI::App command("Vazeroz, a naval strategy game");
    command.add_option("--gateway", options.client.gateway, "gateway and asset host, HOST[:PORT]")
        ->envname("VAZEROZ_GATEWAY");
    command.add_option("--dev-host", options.client.devHost, "server the desktop login offers, HOST[:PORT]")
        ->envname("VAZEROZ_DEV_HOST");
    command.add_option("--data-dir", dataDir, "writable folder, with the stored settings")->envname("VAZEROZ_DATA_DIR");
    // The transformer turns the name, in any mix of case, into its Platform value before it is
    // stored.
    command.add_option("--platform", options.client.platform, "target platform")
        ->transform(CLI::CheckedTransformer(names, CLI::ignore_case))
        ->envname("VAZEROZ_PLATFORM");
    command.add_option("--window", window, "window size, WIDTHxHEIGHT")->envname("VAZEROZ_WINDOW");
    command.add_option("--analytics-key", options.client.analyticsKey)->envname("VAZEROZ_ANALYTICS_KEY");
    command.add_option("--social-app-id", options.client.socialAppId)->envname("VAZEROZ_SOCIAL_APP_ID");
    try {
        command.parse(argc, argv);
        if (!window.empty()) {
            const auto size = windowSize(window);
            // Thrown inside the try block, so that a bad window size is reported in the same way
            // as the parser's own errors.
            if (!size) throw CLI::ValidationError("--window", "is WIDTHxHEIGHT, such as 640x960");
            options.window = *size;
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports --help by throwing, with exit code 0. That prints the help to
        // standard output; every other code becomes 2.
        exitStatus = error.get_exit_code() == 0 ? 0 : 2;
        if (exitStatus == 0)
            std::fputs(command.help().c_str(), stdout);
        else
            std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return std::nullopt;
    }
    // The user's folder is looked up only after parsing, so --help and --data-dir work where there
    // is none.
    if (dataDir.empty()) {
        const auto folder = Files::userDataFolder();
        if (!folder) {
            std::fprintf(stderr, "%s: there is no user data folder; give one with --data-dir\n", argv[0]);
            exitStatus = 2;
            return std::nullopt;
        }
        dataDir = folder->string();
    }
    options.dataDir = dataDir;
    return options;
}

} // namespace vz
