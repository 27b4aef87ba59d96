#pragma once

#include <cstdint>
#include <filesystem>

namespace vz {

/// What a new lord is given: the little that a beginner has, or something to see on every screen.
enum class StartKind { newcomer, veteran };

/// How the local server is started. A port of 0 picks a free one.
struct ServerOptions {
    int httpPort = 0;
    int gamePort = 0;
    std::uint64_t seed = 1;
    StartKind start = StartKind::newcomer;
    /// Jobs and voyages take this many times less time.
    int speed = 1;
    std::filesystem::path assets;
    /// Whether `assets` holds the very files that ship with the client.
    bool packagedAssets = true;
};

} // namespace vz
