// A whole client against a running local server, measured as a player would feel it:
//   bench-session floor           "rss_mib N"  an empty window, drawn for a second
//   bench-session map GATEWAY     "start_ms N" from the process's start to the map with its objects, on the real
//                                 clock; then "rss_mib N" once the busy map has been dragged about for a while
//   bench-session soak GATEWAY    "soak_growth_mib N"  what memory grows by over eight simulated hours of play
//                                 after the first
#include "boot/Boot.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "view/base/MapView.h"
#include "view/chat/SceneChat.h"
#include "view/goods/SceneResource.h"
#include "view/world/SceneWorld.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include <unistd.h>

namespace {

using namespace vz;
using Clock = std::chrono::steady_clock;

constexpr Size WINDOW{640, 1136};

double residentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// How long this process has run, from the kernel's own record of its start.
double processAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The start time is field 22, in clock ticks after boot; the name in field 2 holds no space here.
    for (int index = 1; index <= 22 && stat >> field; ++index) {
    }
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    return (up - std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK))) * 1000.0;
}

std::unique_ptr<Client> makeSessionClient(Log& log, const std::filesystem::path& data, const std::string& gateway) {
    std::string error;
    auto client = makeClient(log, {{Platform::linux, gateway, gateway}, data, WINDOW}, nullptr, error);
    if (!client) fmt::print(stderr, "{}\n", error);
    return client;
}

/// Frames on the real clock until the condition holds or `seconds` have passed.
bool runUntil(Engine& engine, const std::function<bool()>& done, double seconds) {
    const auto start = Clock::now();
    auto last = start;
    while (!done()) {
        const auto now = Clock::now();
        if (std::chrono::duration<double>(now - start).count() > seconds) return false;
        engine.frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

bool mapWithObjects(Client& client) {
    return dynamic_cast<SceneWorld*>(client.director().runningScene()) && client.stores().world().cachedTiles() > 0;
}

/// A client started and logged in, once its map shows the objects round the castle; null when either fails.
std::unique_ptr<Client> clientOnTheMap(Log& log, const std::filesystem::path& data, const std::string& gateway) {
    auto client = makeSessionClient(log, data, gateway);
    if (!client) return nullptr;
    start(*client);
    if (!runUntil(
            client->engine(), [&] { return mapWithObjects(*client); }, 20)) {
        fmt::print(stderr, "the map did not come\n");
        return nullptr;
    }
    return client;
}

int floorOnly(const std::filesystem::path& data) {
    Log log;
    std::string error;
    auto engine = Engine::create(log, {Files::besideProgram(), data, {.size = WINDOW}}, error);
    if (!engine) return fmt::print(stderr, "{}\n", error), 1;
    engine->director().replace(std::make_unique<Scene>());
    for (int frame = 0; frame < 60; ++frame) engine->frame(1.0 / 60);
    fmt::print("rss_mib {:.1f}\n", residentMib());
    return 0;
}

int busyMap(const std::filesystem::path& data, const std::string& gateway) {
    Log log;
    auto client = clientOnTheMap(log, data, gateway);
    if (!client) return 1;
    fmt::print("start_ms {:.0f}\n", processAgeMs());
    // Across the sea and back, so that the windows round several places are fetched and drawn.
    const world::Tile home = client->stores().world().getCoordinate();
    for (int jump = 0; jump < 20; ++jump) {
        client->map()->jumpTo(home.x + (jump % 5 - 2) * 12, home.y + (jump / 5 - 2) * 12);
        runUntil(
            client->engine(), [] { return false; }, 0.25);
    }
    client->map()->jumpTo(home.x, home.y);
    runUntil(
        client->engine(), [] { return false; }, 2);
    fmt::print("rss_mib {:.1f}\n", residentMib());
    return 0;
}

/// A simulated minute of play: a look at the chat and the stores, a jump away and back.
void playAMinute(Client& client, int minute) {
    Engine& engine = client.engine();
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) engine.frame(1.0);
    };
    if (minute % 2 == 0) {
        client.director().push(std::make_unique<SceneChat>(client, ChatRoom::world));
    } else {
        client.director().push(std::make_unique<SceneResource>(client));
    }
    frames(10);
    client.director().pop();
    const world::Tile home = client.stores().world().getCoordinate();
    if (MapView* map = client.map()) map->jumpTo(home.x + (minute % 7) * 9 - 27, home.y + (minute % 5) * 9 - 18);
    frames(25);
    if (MapView* map = client.map()) map->jumpTo(home.x, home.y);
    frames(25);
}

int soak(const std::filesystem::path& data, const std::string& gateway) {
    Log log;
    auto client = clientOnTheMap(log, data, gateway);
    if (!client) return 1;
    constexpr int HOUR = 60;
    for (int minute = 0; minute < HOUR; ++minute) playAMinute(*client, minute);
    const double afterTheFirst = residentMib();
    for (int minute = HOUR; minute < 9 * HOUR; ++minute) playAMinute(*client, minute);
    fmt::print("soak_growth_mib {:.1f}\n", residentMib() - afterTheFirst);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const std::string gateway = argc > 2 ? argv[2] : "";
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vazeroz-bench-session-" + std::to_string(::getpid()));
    int status = 2;
    if (mode == "floor") status = floorOnly(data);
    if (mode == "map" && !gateway.empty()) status = busyMap(data, gateway);
    if (mode == "soak" && !gateway.empty()) status = soak(data, gateway);
    if (status == 2) fmt::print(stderr, "usage: bench-session floor | map GATEWAY | soak GATEWAY\n");
    std::filesystem::remove_all(data);
    return status;
}
