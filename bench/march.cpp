// How long the fleet and island-buff screens take to open: for each, the median of the frames that build it and draw
// it, with its pictures already loaded. Prints "march_open_NAME_ms MILLISECONDS" a line.
#include "Bench.h"
#include "engine/scene/Director.h"
#include "view/island/SceneCityBuff.h"
#include "view/island/SceneCityBuffItem.h"
#include "view/march/PopupDrift.h"
#include "view/march/PopupMonster.h"
#include "view/march/PopupResourceInfo.h"
#include "view/march/PopupScout.h"
#include "view/march/PopupTroopInfo.h"
#include "view/march/SceneMarch.h"
#include "view/march/SceneQuicken.h"

#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int WARM_UP = 5;
constexpr int FRAMES = 41;

} // namespace

int main() {
    OfflineClient client("march");
    Engine& engine = client.engine();
    engine.director().replace(std::make_unique<Scene>());
    engine.frame(FRAME);
    // A veteran's ten kinds of troops at home and his fleet half-way to a monster.
    for (int aid = 8001; aid <= 8046; aid += 5) client->stores().arms().updateArmy({aid, 1500});
    const MarchRecord march{
        .id = 7, .type = 6, .action = 1, .to_x = 410, .to_y = 380, .begin_time = 0, .end_time = 1'000'000'000'000};
    const WorldObject monster{.oid = 1101, .x = 410, .y = 380, .lv = 12};
    const WorldObject isle{.oid = 1401, .x = 402, .y = 377, .uid = 1, .lv = 4, .value = 50'000, .mid = 9};
    // A gathering buff that runs, and two of its items in the bag.
    client->stores().buffs().updateBuff({.bid = 81, .value = 0.25, .begin_time = 0, .end_time = 1'000'000'000'000});
    client->stores().goods().updateGoodsNum(2115, 2);
    const GetMarchArmy::Answer troops{{{8001, 500}, {8011, 250}, {8021, 120}, {8031, 40}, {8041, 9}}};

    Openings open(engine, WARM_UP, FRAMES);
    const std::pair<const char*, double> figures[] = {
        {"march", open.screen([&] { return SceneMarch::create(*client, 6, monster.x, monster.y); })},
        {"quicken", open.screen([&] { return SceneQuicken::create(*client, march); })},
        {"recall", open.screen([&] { return SceneQuicken::createRecall(*client, march); })},
        {"troops", open.popup([&] { return PopupTroopInfo::create(*client, troops); })},
        {"monster", open.popup([&] { return PopupMonster::create(*client, monster); })},
        {"scout", open.popup([&] { return PopupScout::create(*client, isle); })},
        {"isle", open.popup([&] { return PopupResourceInfo::create(*client, isle); })},
        {"gathering", open.popup([&] { return PopupResourceInfo::create(*client, isle, 0, 5); })},
        {"drift", open.popup([&] { return PopupDrift::create(monster); })},
        {"island_buffs", open.screen([&] { return std::make_unique<SceneCityBuff>(*client); })},
        {"buff_items", open.screen([&] { return std::make_unique<SceneCityBuffItem>(*client, 7); })},
    };
    for (const auto& [name, milliseconds] : figures) fmt::print("march_open_{}_ms {:.3f}\n", name, milliseconds);
}
