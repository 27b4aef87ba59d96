// How long the bookmark screens and the overview take to open: for each, the median of the frames that build it and
// draw it, with its pictures already loaded; the bookmark list holds 1,000 bookmarks. Prints
// "chart_open_NAME_ms MILLISECONDS" a line.
#include "Bench.h"
#include "engine/scene/Director.h"
#include "model/Stores.h"
#include "view/chart/PopupChangeCollection.h"
#include "view/chart/PopupCollection.h"
#include "view/chart/PopupCoordinate.h"
#include "view/chart/SceneCollection.h"
#include "view/chart/SceneThumbnail.h"

#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int WARM_UP = 5;
constexpr int FRAMES = 41;

} // namespace

int main() {
    OfflineClient client("chart");
    Engine& engine = client.engine();
    engine.director().replace(std::make_unique<Scene>());
    engine.frame(FRAME);
    std::vector<SavedPoint> bookmarks;
    for (int i = 0; i < 1000; ++i)
        bookmarks.push_back({i % 1201, i / 3, 1 + i % 3, "Bookmark " + std::to_string(i), 1});
    client->stores().collection().setData(bookmarks);
    const WorldObject isle{.oid = 1402, .x = 402, .y = 377, .lv = 4};

    Openings open(engine, WARM_UP, FRAMES);
    const std::pair<const char*, double> figures[] = {
        {"bookmarks", open.screen([&] { return std::make_unique<SceneCollection>(*client); })},
        {"bookmark", open.popup([&] {
             return PopupCollection::create(*client, {402, 377}, isle);
         })},
        {"bookmark_edit", open.popup([&] { return PopupChangeCollection::create(*client, bookmarks.front(), {}); })},
        {"coordinates", open.popup([&] { return PopupCoordinate::create(*client, 402, 377, {}); })},
        {"overview", open.screen([&] { return std::make_unique<SceneThumbnail>(*client, 402, 377); })},
    };
    for (const auto& [name, milliseconds] : figures) fmt::print("chart_open_{}_ms {:.3f}\n", name, milliseconds);
}
