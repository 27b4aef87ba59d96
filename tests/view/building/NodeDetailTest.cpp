/*
 * Opens the detail sheet of a building and compares its texts and figures with the rules. Each
 * test first puts buildings in the stores, then opens the sheet for a slot and reads it back by
 * widget name from the scene. Because the lookup goes by name, just one sheet should be open at a
 * time. The column widths of the level table are computed without any scene, so they are tested
 * alone.
 */
#include "view/building/NodeDetail.h"
#include "view/building/LayerMoreInfo.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/world/WorldStage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// The player 70001's castle as each test builds it, with the citadel in slot 4. Hospitals hold 1,200 wounded at
/// level 2 and 1,950 at level 5; the workshop's figure is 900 at level 7.
struct BuildingDetails : WorldStage {
    // The citadel is added to every list, so callers leave slot 4 free. Its level goes to both the
    // building store and the user store, which keeps the two in agreement.
    void build(std::vector<BuildingRecord> buildings, int castleLevel = 5) {
        buildings.push_back({.pos = 4, .bid = 1, .lv = castleLevel});
        stores.building().setData(buildings);
        stores.user().setCastleLevel(castleLevel);
    }
    // An empty slot gives no sheet, and the exception ends the test there. The frame that passes
    // lets the sheet run once before its texts are read.
    NodeDetail& open(int pos) {
        auto sheet = NodeDetail::create(client, pos);
        if (!sheet) throw std::runtime_error("no building in the slot");
        NodeDetail& shown = scene->addChild(std::move(sheet), 3);
        pilot.wait(Pilot::FRAME);
        return shown;
    }
    // A missing node or one that is not a text box reads as "(none)", so a failed comparison shows
    // what was absent.
    [[nodiscard]] std::string text(std::string_view path) const {
        const auto* label = dynamic_cast<const TextBox*>(scene->find(path));
        return label ? label->text() : "(none)";
    }
    /// The label and figure of each row of the figures list.
    [[nodiscard]] std::vector<std::string> rows() const {
        std::vector<std::string> found;
        auto& list = dynamic_cast<ListView&>(*scene->find("list_content"));
        for (std::size_t index = 0; index < list.itemCount(); ++index) {
            const Node& row = *list.item(index);
            found.push_back(dynamic_cast<const TextBox&>(*row.find("txt_content")).text() + " " +
                            dynamic_cast<const TextBox&>(*row.find("txt_num")).text());
        }
        return found;
    }
};

TEST_F(BuildingDetails, ABarracksNamesTheTroopItsNextLevelUnlocks) {
    build({{.pos = 0, .bid = 3, .lv = 9, .status = 1}});
    open(0);
    const TroopRow& next = *client.rules().troops.find(8004);
    // The barracks is at level 9, so the sentence has to name level 10 together with the troop
    // unlocked there.
    EXPECT_EQ(text("txt_content"), client.texts().format<Text::nextTroop>(10, client.texts().get(next.name)));
    EXPECT_EQ(text("txt_level"), "Lv.9");
}

TEST_F(BuildingDetails, AHospitalCountsItsOwnRoomAndThatOfAllHospitals) {
    build({{.pos = 0, .bid = 7, .lv = 2}, {.pos = 1, .bid = 7, .lv = 5}, {.pos = 2, .bid = 7, .lv = 5}});
    open(0);
    EXPECT_FALSE(scene->find("txt_content")->isVisible());
    // The first figure belongs to the opened hospital of level 2 alone; the second adds all three,
    // 1,200 + 1,950 + 1,950 = 5,100.
    EXPECT_THAT(rows(), ElementsAre(std::string(client.texts()[Text::hospitalValue]) + " 1,200",
                                    std::string(client.texts()[Text::allHospitals]) + " 5,100"));
}

TEST_F(BuildingDetails, TheWorkshopShowsAResourceRowForEachOneTheCastleUses) {
    // The workshop stays at level 7 while the castle changes, so the number of rows can depend on
    // the castle alone: 2 at level 9, 3 from 10 and 4 at 15.
    for (const auto& [castle, shown] : {std::pair{9, 2U}, {10, 3U}, {15, 4U}}) {
        build({{.pos = 0, .bid = 6, .lv = 7}}, castle);
        NodeDetail& sheet = open(0);
        EXPECT_EQ(rows().size(), shown) << castle;
        // The old sheet has to go first, or the next search for list_content could find its list
        // again.
        sheet.removeFromParent();
        pilot.wait(Pilot::FRAME);
    }
}

TEST_F(BuildingDetails, TheLevelTableMarksTheLineOfThePresentLevel) {
    build({{.pos = 0, .bid = 2, .lv = 5}});
    open(0);
    ASSERT_TRUE(pilot.tap("btn_details"));
    auto& list = dynamic_cast<ListView&>(*scene->find("list_info"));
    // The description and the heading, then the column headings as line 0 and a line for each level.
    ASSERT_EQ(list.itemCount(), 2U + 1 + 30);
    std::vector<std::size_t> marked;
    for (std::size_t index = 0; index < list.itemCount(); ++index) {
        if (list.item(index)->name() == "line_current") marked.push_back(index - 2);
    }
    EXPECT_THAT(marked, ElementsAre(5U));
    EXPECT_EQ(scene->find("txt_note"), nullptr);
    // Searching from two levels above the list keeps a txt_title elsewhere in the scene from being
    // picked up.
    const auto& title = dynamic_cast<const TextBox&>(*list.parent()->parent()->find("txt_title"));
    EXPECT_THAT(title.text(), testing::EndsWith("Lv.5"));
}

TEST(LevelTableColumns, ShareTheLineButGiveTheLastKindsWordsHalf) {
    EXPECT_THAT(LayerMoreInfo::columnWidths(1, 4, 540), ElementsAre(135, 135, 135, 135));
    // For kind 9 the first three columns share half the width, 270 / 3 = 90 each, and the last
    // takes the other half less 10, which is 260. The other kinds here divide evenly: 540 / 4 =
    // 135 and 540 / 3 = 180.
    EXPECT_THAT(LayerMoreInfo::columnWidths(9, 4, 540), ElementsAre(90, 90, 90, 260));
    EXPECT_THAT(LayerMoreInfo::columnWidths(7, 3, 540), ElementsAre(180, 180, 180));
}

} // namespace
} // namespace vz::test
