/*
 * Opens the cage's detail popup on cages built by hand and checks its labels, its two countdown
 * bars and the commands its buttons send. Server answers are fed in by the test, and the waits for
 * harvest and hunger are set relative to NOW. Opening a stocked cage sends a request of its own,
 * so the tests take that frame out before they compare what a button sends.
 */
#include "view/world/WorldStage.h"

#include "config/SeaRules.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/base/Layer.h"
#include "view/cage/PopupCageDetail.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A tile of the fifth sea ring, for the worked example of the harvest.
world::Tile ringFive() {
    // Walks the row y = 600 and takes the first match, so the tile follows the zone rules instead
    // of being fixed here.
    for (int x = 0; x <= 1200; ++x) {
        if (world::getZone(x, 600) == 5) return {x, 600};
    }
    throw std::runtime_error("no tile of ring 5");
}

struct CageDetail : WorldStage {
    CageDetail() { link(); }

    void open(const WorldObject& cage) {
        Layer::addSelf(client.director(), std::make_unique<PopupCageDetail>(client, cage));
        pilot.wait(Pilot::FRAME);
    }

    // A cast of null gives null, so a missing node and a node that is no label both read "(none)",
    // which differs from an empty label.
    [[nodiscard]] std::string text(std::string_view path) {
        const auto* label = dynamic_cast<const TextBox*>(pilot.find(path));
        return label ? label->text() : "(none)";
    }
    [[nodiscard]] double bar(std::string_view path) {
        // The pilot finds the topmost node of the path, which is the bar's filling.
        Node* node = pilot.find(path);
        while (node && !dynamic_cast<ProgressBar*>(node)) node = node->parent();
        // -1 lies outside 0 to 100, so a missing bar can't pass for an empty one.
        return node ? dynamic_cast<ProgressBar&>(*node).percent() : -1;
    }

    // Both waits are seconds from NOW; a negative one has already passed.
    [[nodiscard]] WorldObject stocked(world::Tile at, std::int64_t gainIn, std::int64_t feedIn) const {
        return {.oid = world::OBJECT_CAGE,
                .x = at.x,
                .y = at.y,
                .uid = 70001,
                .lv = 1,
                .value = 100,
                .fish = CageFish{.fid = 3001, .gain_time = NOW + gainIn, .feed_time = NOW + feedIn}};
    }
};

TEST_F(CageDetail, TheHarvestFollowsTheJointCountWithItsBonusesAndHalvesWithoutACastle) {
    const world::Tile at = ringFive();
    open(stocked(at, 90, 600));
    EXPECT_EQ(text("txt_foodsValue"), "0") << "until the joint count comes";
    EXPECT_EQ(text("txt_addAreaValue"), "+20%");
    EXPECT_EQ(text("txt_addTerritoryValue"), "+0%");
    EXPECT_EQ(server.sent(),
              (std::vector<nlohmann::json>{{{"_method", "Cage.getJointCount"}, {"x", at.x}, {"y", at.y}}}));

    // The result fits 228, an output the fish list's market shows, with the bonuses multiplied:
    // 228 * 1.2 * 1.03 = 281.8, rounded to 282. Adding them would give 228 * 1.23 = 280.4.
    answer(R"({"_method": "Cage.getJointCount", "count": 3, "has_castle": true})");
    EXPECT_EQ(text("txt_foodsValue"), "282");
    EXPECT_EQ(text("txt_addLinkFishValue"), "+3%");
    answer(R"({"_method": "Cage.getJointCount", "count": 3, "has_castle": false})");
    EXPECT_EQ(text("txt_foodsValue"), "141");
    // Each joint counts one percent up to a cap, so 150 still shows 100.
    answer(R"({"_method": "Cage.getJointCount", "count": 150, "has_castle": true})");
    EXPECT_EQ(text("txt_addLinkFishValue"), "+100%");
}

TEST_F(CageDetail, BothWaitsCountDownBySecondsAndAPassedOneShowsFull) {
    open(stocked({500, 500}, 90, -30));
    // The frame spent on opening takes the wait just below 90 s, and the label drops the fraction.
    EXPECT_EQ(text("txt_outputTime"), "00:01:29");
    // Of 180 s in all 89 are left, so 91 have gone and the bar stands at about 50.6 percent.
    EXPECT_NEAR(bar("img_progressBar"), (180 - 89) * 100.0 / 180, 1e-9);
    EXPECT_EQ(text("txt_hungerTime"), "00:00:00");
    EXPECT_DOUBLE_EQ(bar("img_progressBar_H"), 100);
    pilot.wait(2);
    EXPECT_EQ(text("txt_outputTime"), "00:01:27");
    EXPECT_EQ(text("txt_hungerTime"), "00:00:00");
}

TEST_F(CageDetail, ReclaimSendsAtOnceAndReleaseAsksFirst) {
    // The joint count request is drained after opening, or it would stand before the button's
    // command in the comparison.
    open(stocked({500, 500}, 90, 600));
    (void)server.sent();
    ASSERT_TRUE(pilot.tap("btn_reclaim"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), (std::vector<nlohmann::json>{{{"_method", "Cage.recycleFish"}, {"x", 500}, {"y", 500}}}));
    EXPECT_EQ(pilot.find("btn_reclaim"), nullptr);

    open(stocked({500, 500}, 90, 600));
    (void)server.sent();
    ASSERT_TRUE(pilot.tap("btn_release"));
    pilot.wait(0.2);
    // The question is still open here; the command must wait for its confirm button.
    EXPECT_THAT(server.sent(), testing::IsEmpty());
    const std::string name(client.texts().get(client.rules().goods.find(3001)->name));
    const std::int64_t price = client.rules().shop.find(3001)->curPrice;
    // Whole-number division: an odd price loses its half in the offer.
    EXPECT_EQ(text("txt_content"), client.texts().format<Text::releaseFishPrice>(name, std::to_string(price / 2)));
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), (std::vector<nlohmann::json>{{{"_method", "Cage.releaseFish"}, {"x", 500}, {"y", 500}}}));
    EXPECT_EQ(pilot.find("btn_release"), nullptr);
}

TEST_F(CageDetail, AnEmptyCageOffersToBreedAFish) {
    // The fish is left out, which is what makes the cage empty.
    open({.oid = world::OBJECT_CAGE, .x = 500, .y = 500, .uid = 70001, .lv = 1, .value = 100});
    EXPECT_EQ(pilot.find("btn_release"), nullptr);
    ASSERT_TRUE(pilot.tap("btn_breed"));
    pilot.wait(0.5);
    EXPECT_NE(pilot.find("list_putMyFish"), nullptr);
    EXPECT_EQ(pilot.find("btn_breed"), nullptr);
}

} // namespace
} // namespace vz::test
