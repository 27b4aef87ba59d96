/*
 * Checks the army screen: the figures at the top and the grid of troops at home. Each test first
 * fills the stores for troops, marches, wounded and buffs, then calls open(), and reads the labels
 * with text() and the cells with grid(). Troops on a march count in the total and the food upkeep
 * but not among those at home.
 */
#include "view/main/SceneTroopDetails.h"

#include "model/Capacities.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/world/WorldStage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// The island buff that lowers what the troops eat.
constexpr int TROOP_FOOD = 8;

using testing::ElementsAre;

/// The player 70001 with two hospitals, of level 2 and 5, and his troops as each test gives them.
struct ArmyOverview : WorldStage {
    ArmyOverview()
        : WorldStage(
              R"([{"pos": 4, "bid": 1, "lv": 5}, {"pos": 0, "bid": 7, "lv": 2}, {"pos": 1, "bid": 7, "lv": 5}])") {}

    // Must run before text() and grid(), which follow the `screen` pointer without a check.
    void open() {
        screen = &client.director().push(std::make_unique<SceneTroopDetails>(client));
        pilot.wait(Pilot::FRAME);
    }
    [[nodiscard]] std::string text(std::string_view path) const {
        const auto* label = dynamic_cast<const TextBox*>(screen->find(path));
        return label ? label->text() : "(none)";
    }
    /// The troop ids of the cells, row by row from the top, with "|" where a kind's block ends.
    [[nodiscard]] std::vector<std::string> grid() const {
        std::vector<std::string> cells;
        auto& list = dynamic_cast<ListView&>(*screen->find("list_army"));
        for (std::size_t index = 0; index < list.itemCount(); ++index) {
            const Node* item = list.item(index);
            // The mark is added before the cells of the same item, so it comes out in the right
            // place only when the line stands in an item after its block.
            if (item->find("img_line")) cells.emplace_back("|");
            for (const auto& cell : item->children()) {
                // "troop_" is six characters long, so "troop_8021" is listed as "8021".
                if (cell->name().starts_with("troop_")) cells.push_back(cell->name().substr(6));
            }
        }
        return cells;
    }

    SceneTroopDetails* screen = nullptr;
};

TEST_F(ArmyOverview, TheFiguresCountTheTroopsAwayAndTheBuffThatStillWorks) {
    // The total is 100 + 1,200,000 + 30 = 1,200,130; with 1,000,000 marching, 200,130 are at home.
    // In the upkeep 8001 and 8041 eat half a unit each and 8002 a whole one.
    stores.arms().setData({{8001, 100}, {8002, 1'200'000}, {8041, 30}}, {});
    stores.arms().go({{8002, 1'000'000}});
    stores.heal().setWounded(std::vector<ArmyEntry>{{8001, 12}});
    stores.buffs().updateBuff({.bid = TROOP_FOOD, .value = 0.5, .begin_time = NOW - 60, .end_time = NOW + 60});
    open();
    EXPECT_EQ(text("txt_totalNum"), "1,200,130");
    EXPECT_EQ(text("txt_insideArmy"), client.texts().format<Text::troopsAtHome>("200,130"));
    EXPECT_EQ(text("txt_marchNum"), "1");
    EXPECT_EQ(text("txt_liangNum"), "600,033/h") << "(50 + 1,200,000 + 15) / 2, rounded up";
    EXPECT_EQ(text("txt_injuryNum"), "12/ 3150");
}

TEST_F(ArmyOverview, AFoodBuffWhoseTimeIsOverNoLongerLowersTheUpkeep) {
    stores.arms().setData({{8001, 3}}, {});
    // The buff ended one second ago. Three troops at half a unit eat 1.5, rounded up to 2; a buff
    // still at work would make it 0.75 and show 1.
    stores.buffs().updateBuff({.bid = TROOP_FOOD, .value = 0.5, .begin_time = NOW - 600, .end_time = NOW - 1});
    open();
    EXPECT_EQ(text("txt_liangNum"), "2/h");
}

TEST_F(ArmyOverview, TheTroopsAtHomeStandByBarracksKindHighestFirstThreeARow) {
    stores.arms().setData({{8001, 5}, {8002, 5}, {8003, 5}, {8004, 5}, {8021, 9}, {8041, 7}, {8012, 2}}, {});
    stores.arms().go({{8012, 2}});
    open();
    // 8012 has no cell because both of its troops are away. 8041 has none either, although it is
    // at home and such troops do count in the total. Within a block the higher ids come first.
    EXPECT_THAT(grid(), ElementsAre("8021", "|", "8004", "8003", "8002", "8001", "|"));
    EXPECT_EQ(text("troop_8004/txt_type"), "Lv.4");
    EXPECT_EQ(text("troop_8021/txt_armyNum"), "9");
}

TEST_F(ArmyOverview, WithNoTroopsAtHomeOnlyTheFiguresShow) {
    stores.arms().setData({{8001, 40}}, {});
    stores.arms().go({{8001, 40}});
    // Replaces the buildings with slot 4 alone; without the two hospitals the room for wounded
    // falls to 0.
    client.stores().building().setData({{.pos = 4, .bid = 1, .lv = 5}});
    open();
    EXPECT_THAT(grid(), testing::IsEmpty());
    EXPECT_EQ(text("txt_totalNum"), "40");
    EXPECT_EQ(text("txt_injuryNum"), "0/ 0");
}

} // namespace
} // namespace vz::test
