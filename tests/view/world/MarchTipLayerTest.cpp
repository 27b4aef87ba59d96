/*
 * Checks the list of the player's fleets and camps beside the map. Records go in through
 * addMarchTip, the tests read each row's id, height and texts, and taps on a row lead to a message
 * to the server, another scene or a move of the map. MapStage empties the server's inbox at
 * set-up, so the messages found later come from the test itself.
 */
#include "MapStage.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/Stores.h"
#include "view/march/SceneQuicken.h"
#include "view/world/MarchTip.h"
#include "view/world/MarchTipLayer.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

struct MarchTipLayerTest : MapStage {
    // An own fleet that left the castle 100 seconds before NOW. Tests that need an arrival pass a
    // nearer end.
    static MarchRecord march(std::int64_t id, int action, std::int64_t end = NOW + 100) {
        return {.id = id,
                .uid = 70001,
                .type = 10,
                .action = action,
                .from_x = 400,
                .from_y = 300,
                .to_x = 410,
                .to_y = 305,
                .begin_time = NOW - 100,
                .end_time = end};
    }

    MarchTipLayer& list() { return world->marchTips(); }

    // Pairs each id with its height, so one comparison checks both the order of the rows and their
    // spacing.
    std::vector<std::pair<std::int64_t, double>> rows() {
        std::vector<std::pair<std::int64_t, double>> found;
        for (const MarchTip* row : list().marchTips()) found.emplace_back(row->getId(), row->position().y);
        return found;
    }

    static std::string text(const Node& row, std::string_view path) {
        return dynamic_cast<const TextBox&>(*row.find(path)).text();
    }
};

TEST_F(MarchTipLayerTest, RowsStackUnderTheMerchantAndCloseUpWhenOneGoes) {
    for (std::int64_t id = 1; id <= 4; ++id) list().addMarchTip(march(id, 1));
    EXPECT_THAT(rows(),
                ElementsAre(std::pair{1, -75.0}, std::pair{2, -150.0}, std::pair{3, -225.0}, std::pair{4, -300.0}));
    // Rows are 75 apart, the first at -75. With row 2 gone, row 3 moves up from -225 to -150 and
    // row 4 from -300 to -225.
    list().removeMarchTip(2);
    EXPECT_THAT(rows(), ElementsAre(std::pair{1, -75.0}, std::pair{3, -150.0}, std::pair{4, -225.0}));

    // A fleet that goes, works and comes back keeps its row; one destroyed loses it, and makes none.
    list().addMarchTip(march(3, 2));
    EXPECT_EQ(text(*list().marchTips()[1], "txt_XY"), "Stationed");
    // Result 4 marks a destroyed fleet. Id 3 has a row to lose, while id 9 never had one and must
    // not gain one.
    auto dead = march(3, 3);
    dead.result = 4;
    list().addMarchTip(dead);
    dead.id = 9;
    list().addMarchTip(dead);
    EXPECT_THAT(rows(), ElementsAre(std::pair{1, -75.0}, std::pair{4, -150.0}));
}

TEST_F(MarchTipLayerTest, AHomecomingRowGoesWhenItsTimeIsUp) {
    stores.system().start(NOW);
    list().addMarchTip(march(5, 3, NOW + 2));
    const MarchTip& row = *list().marchTips()[0];
    EXPECT_EQ(text(row, "txt_XY"), "Return");
    EXPECT_EQ(text(row, "txt_timeDown"), "00:00:02");
    // The first wait ends before the 2 seconds are up, the second after them. The row may then be
    // gone, so only rows() is asked and the reference above is not used again.
    pilot.wait(1.05);
    EXPECT_EQ(rows().size(), 1U);
    pilot.wait(1.05);
    EXPECT_TRUE(rows().empty());
}

TEST_F(MarchTipLayerTest, ACampRowShowsWhereItLiesAndItsButtonCallsItHome) {
    fetched(400, 300, 20, R"({"oid": 1301, "x": 398, "y": 297, "size": 1, "uid": 70001, "mid": 44})");
    CampRecord camp;
    // Copies the stored object into the base part of the camp record. The record then stands by
    // itself when the tap below takes the object out of the store.
    static_cast<WorldObject&>(camp) = *stores.world().getObject(398, 297);
    camp.id = 44;
    list().addMarchTip(camp);
    const MarchTip& row = *list().marchTips()[0];
    EXPECT_EQ(text(row, "txt_timeDown"), "398,297");
    EXPECT_EQ(text(row, "btn_marchBtn/txt_jiasu"), "Return");
    EXPECT_EQ(dynamic_cast<const ProgressBar&>(*row.find("loading_march")).percent(), 100);

    pilot.tap(row.find("btn_marchBtn")->worldBox().center());
    // The camp leaves the store at once, before the server has been given time to answer. The
    // message names it by its tile, not by its id.
    EXPECT_EQ(stores.world().getObject(398, 297), nullptr);
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(),
                ElementsAre(nlohmann::json::parse(R"({"_method": "March.campBack", "x": 398, "y": 297})")));
}

TEST_F(MarchTipLayerTest, AFleetUnderWaySpeedsUpFromItsRowAndAWorkingOneComesHome) {
    list().addMarchTip(march(6, 2));
    list().addMarchTip(march(7, 1));
    pilot.tap(list().marchTips()[0]->find("btn_marchBtn")->worldBox().center());
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(), ElementsAre(nlohmann::json::parse(R"({"_method": "March.gatherBack", "id": 6})")));
    EXPECT_EQ(client.director().runningScene(), world);

    // Row 1 is still the fleet under way, since calling fleet 6 home leaves its row in place.
    pilot.tap(list().marchTips()[1]->find("btn_marchBtn")->worldBox().center());
    pilot.wait(0.1);
    EXPECT_NE(dynamic_cast<SceneQuicken*>(client.director().runningScene()), nullptr);
}

TEST_F(MarchTipLayerTest, TheMerchantRowAtHomeLeadsToTheCastle) {
    const MarchTip& row = list().merchantTip();
    EXPECT_EQ(text(row, "txt_XY"), "Home harbour");
    EXPECT_EQ(text(row, "txt_timeDown"), "400,300");
    EXPECT_EQ(text(row, "btn_marchBtn/txt_jiasu"), "Trade");
    // The view is moved away first, so that standing on the castle afterwards proves the tap
    // worked.
    world->jumpTo(500, 500);
    pilot.tap(row.find("img_loadingBg")->worldBox().center());
    EXPECT_EQ(map().getTile(), (world::Tile{400, 300}));
}

} // namespace
} // namespace vz::test
