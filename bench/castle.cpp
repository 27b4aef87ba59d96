// How long the castle's sheets take to open: for each, the median of the frames that build it and draw it, with
// its pictures already loaded, on a castle of nine buildings at level 20 and 100,000 wounded of each troop kind.
// Prints "castle_open_NAME_ms MILLISECONDS" a line.
#include "Bench.h"
#include "engine/scene/Director.h"
#include "view/building/LayerMoreInfo.h"
#include "view/building/NodeDetail.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeTransform.h"
#include "view/building/NodeUpgrade.h"
#include "view/building/PopupBuildingList.h"
#include "view/building/SceneHeal.h"
#include "view/main/PopupSpeedUpByGold.h"
#include "view/main/PopupSpeedUpByGoods.h"
#include "view/main/SceneTroopDetails.h"

#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int WARM_UP = 5;
constexpr int FRAMES = 41;
constexpr std::int64_t NOW = 1'800'000'000;
constexpr int WOUNDED = 100'000;
/// The slots of the castle: the main building in the middle, then one of each other kind; the barracks of slot 1
/// is training, so that it has something to speed up.
constexpr int BARRACKS = 1;
constexpr int HOSPITAL = 6;

void furnish(Client& client) {
    Stores& stores = client.stores();
    stores.system().start(NOW);
    stores.user().setData(UserRecord{.uid = 1,
                                     .lv = 30,
                                     .gold = 50'000,
                                     .food = 900'000,
                                     .stone = 900'000,
                                     .metal = 400'000,
                                     .oil = 90'000,
                                     .castleLevel = 20});
    std::vector<BuildingRecord> buildings;
    for (int pos = 0; pos < BuildingRecord::SLOTS; ++pos) {
        const int bid = pos == 4 ? 1 : 2 + (pos < 4 ? pos : pos - 1);
        buildings.push_back({.pos = pos, .bid = bid, .lv = 20});
    }
    buildings[BARRACKS].status = 2;
    buildings[BARRACKS].begin_time = NOW - 600;
    buildings[BARRACKS].end_time = NOW + 3'000;
    stores.building().setData(std::move(buildings));
    std::vector<ArmyEntry> wounded;
    for (int aid = 8001; aid <= 8050; ++aid) {
        wounded.push_back({aid, WOUNDED});
        stores.arms().updateArmy({aid, 2 * WOUNDED});
    }
    stores.heal().setWounded(std::move(wounded));
}

} // namespace

int main() {
    OfflineClient client("castle");
    Engine& engine = client.engine();
    furnish(*client);
    Scene& castle = engine.director().replace(std::make_unique<Scene>());
    engine.frame(FRAME);

    Openings open(engine, WARM_UP, FRAMES);
    const std::pair<const char*, double> figures[] = {
        {"upgrade", open.sheet(castle, [&] { return NodeUpgrade::create(*client, 4); })},
        {"train", open.sheet(castle, [&] { return NodeTrain::create(*client, 0); })},
        {"details", open.sheet(castle, [&] { return NodeDetail::create(*client, 4); })},
        {"levels", open.sheet(castle, [&] { return LayerMoreInfo::create(*client, 4); })},
        {"speed_up_gold", open.sheet(castle, [&] { return PopupSpeedUpByGold::create(*client, BARRACKS); })},
        {"speed_up_items", open.sheet(castle, [&] { return PopupSpeedUpByGoods::create(*client, BARRACKS); })},
        {"army", open.screen([&] { return std::make_unique<SceneTroopDetails>(*client); })},
        {"heal", open.sheet(castle, [&] { return SceneHeal::create(*client, HOSPITAL); })},
        {"build_list", open.sheet(castle, [&] { return PopupBuildingList::create(*client, [](int) {}); })},
        {"transform", open.sheet(castle, [&] { return NodeTransform::create(*client, 0); })},
    };
    for (const auto& [name, milliseconds] : figures) fmt::print("castle_open_{}_ms {:.3f}\n", name, milliseconds);
    return 0;
}
