// How long the bookmark screens and the overview take to open: for each, the median of the frames that build it and
// draw it, with its pictures already loaded; the bookmark list holds 1,000 bookmarks. Prints
// "chart_open_NAME_ms MILLISECONDS" a line.
#include "boot/Boot.h"
#include "engine/scene/Director.h"
#include "model/Stores.h"
#include "view/base/Layer.h"
#include "view/chart/PopupChangeCollection.h"
#include "view/chart/PopupCollection.h"
#include "view/chart/PopupCoordinate.h"
#include "view/chart/SceneCollection.h"
#include "view/chart/SceneThumbnail.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

using namespace vz;

constexpr int WARM_UP = 5;
constexpr int FRAMES = 41;
constexpr double FRAME = 1.0 / 60;

/// The median of the frames in which `open` builds a screen, after which `close` takes it away again.
double median(Engine& engine, const std::function<void()>& open, const std::function<void()>& close) {
    std::vector<double> times;
    for (int number = 0; number < WARM_UP + FRAMES; ++number) {
        const auto start = std::chrono::steady_clock::now();
        open();
        engine.frame(FRAME);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (number >= WARM_UP) times.push_back(took.count());
        close();
        engine.frame(FRAME);
    }
    std::ranges::nth_element(times, times.begin() + FRAMES / 2);
    return times[FRAMES / 2];
}

} // namespace

int main() {
    Log log;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vazeroz-bench-chart-" + std::to_string(::getpid()));
    std::string error;
    auto client = makeClient(log, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, data, {640, 960}}, nullptr, error);
    if (!client) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    Engine& engine = client->engine();
    Director& director = engine.director();
    director.replace(std::make_unique<Scene>());
    engine.frame(FRAME);
    std::vector<SavedPoint> bookmarks;
    for (int i = 0; i < 1000; ++i)
        bookmarks.push_back({i % 1201, i / 3, 1 + i % 3, "Bookmark " + std::to_string(i), 1});
    client->stores().collection().setData(bookmarks);
    const WorldObject isle{.oid = 1402, .x = 402, .y = 377, .lv = 4};

    const auto screen = [&](const std::function<std::unique_ptr<Scene>()>& make) {
        return median(
            engine, [&] { director.push(make()); }, [&] { director.pop(); });
    };
    const auto popup = [&](const std::function<std::unique_ptr<Node>()>& make) {
        Node* shown = nullptr;
        return median(
            engine, [&] { shown = Layer::addSelf(director, make()); }, [&] { shown->removeFromParent(); });
    };
    const std::pair<const char*, double> figures[] = {
        {"bookmarks", screen([&] { return std::make_unique<SceneCollection>(*client); })},
        {"bookmark", popup([&] {
             return PopupCollection::create(*client, {402, 377}, isle);
         })},
        {"bookmark_edit", popup([&] { return PopupChangeCollection::create(*client, bookmarks.front(), {}); })},
        {"coordinates", popup([&] { return PopupCoordinate::create(*client, 402, 377, {}); })},
        {"overview", screen([&] { return std::make_unique<SceneThumbnail>(*client, 402, 377); })},
    };
    for (const auto& [name, milliseconds] : figures) fmt::print("chart_open_{}_ms {:.3f}\n", name, milliseconds);
    std::filesystem::remove_all(data);
}
