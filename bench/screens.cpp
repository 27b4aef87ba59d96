// The item, quest and profile screens: the median time from making each to its first frame drawn, with the
// pictures cached, and a ranking of 1,000 rows against one of 20, opened and scrolled. Prints "open_NAME
// MILLISECONDS" for each screen, "rank20 MILLISECONDS", "rank1000 MILLISECONDS" and "rank_ratio RATIO".
#include "Bench.h"
#include "engine/scene/Director.h"
#include "view/goods/SceneGoods.h"
#include "view/goods/SceneStore.h"
#include "view/head/SceneHead.h"
#include "view/head/SceneRank.h"
#include "view/head/SceneRankDetail.h"
#include "view/mission/SceneMission.h"
#include "view/setting/SceneSetting.h"

#include <functional>

namespace {

using namespace vz;
using namespace vz::bench;

constexpr int WARM_UP = 10;
constexpr int RUNS = 60;

double median(const std::function<void()>& run) {
    return medianMs(WARM_UP, RUNS, [&](int) { run(); });
}

Ranking ranking(int rows) {
    Ranking made{.my_rank = 7};
    for (int row = 0; row < rows; ++row) {
        made.rank_list.push_back({.nick = fmt::format("Lord {}", row),
                                  .lv = 50 - row % 50,
                                  .power = 1'000'000 - row,
                                  .aid = 0,
                                  .head = 1 + row % 4});
    }
    return made;
}

} // namespace

int main() {
    OfflineClient client("screens");
    Engine& engine = client.engine();
    Director& director = engine.director();
    const auto opens = [&](const std::function<std::unique_ptr<Scene>()>& make) {
        return median([&] {
            director.replace(make());
            engine.frame(FRAME);
        });
    };
    const std::pair<const char*, std::function<std::unique_ptr<Scene>()>> screens[] = {
        {"bag", [&] { return std::make_unique<SceneGoods>(*client); }},
        {"store", [&] { return std::make_unique<SceneStore>(*client, SceneStore::resources); }},
        {"quests", [&] { return std::make_unique<SceneMission>(*client); }},
        {"profile", [&] { return std::make_unique<SceneHead>(*client); }},
        {"rankings", [&] { return std::make_unique<SceneRank>(*client); }},
        {"settings", [&] { return std::make_unique<SceneSetting>(*client); }},
    };
    for (const auto& [name, make] : screens) fmt::print("open_{} {:.3f}\n", name, opens(make));

    // A ranking opened and scrolled through a screenful, as a player looks at its top.
    const auto rankingCost = [&](int rows) {
        const Ranking rows_ = ranking(rows);
        return median([&] {
            auto& detail =
                director.replace(std::make_unique<SceneRankDetail>(*client, rows_, SceneRankDetail::lordPower));
            engine.frame(FRAME);
            const Vec2 offset = detail.table().contentOffset();
            detail.table().setContentOffset({offset.x, offset.y + SceneRankDetail::ROW_HEIGHT * 2});
            engine.frame(FRAME);
        });
    };
    const double few = rankingCost(20);
    const double many = rankingCost(1'000);
    fmt::print("rank20 {:.3f}\nrank1000 {:.3f}\nrank_ratio {:.3f}\n", few, many, many / few);
    return 0;
}
