/*
 * Opens battle and scouting reports with hand-made details and checks which blocks are built and
 * what their labels say. Each test composes a MailDetail, show() stores the mail and pushes its
 * screen, and blocks() and texts() then read back what is displayed. The outcome depends on the
 * report's sub type, the castle level, the buffs in the title and the player's own uid. The
 * fixture makes one alliance known, so that lords who carry its id are shown with its short name.
 */
#include "view/mail/SceneEmailWar.h"

#include "MailBlocks.h"
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

constexpr std::int64_t VELL_ALLIANCE = 77;

/// A newcomer's client, whose reports folder is filled by hand and whose castle level the test sets.
class WarReport : public ClientStage {
protected:
    // The stores are touched only after the world is entered; the tests rely on the player's uid
    // and the building in slot 4 being there by then.
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        const AllianceSummary known{.aid = VELL_ALLIANCE, .name = "Reavers", .shortName = "RVR"};
        client->stores().alliance().setAllianceInfo(std::span(&known, 1));
    }

    // Changes a copy of the record in slot 4 and hands it back through updateBuilding, so the
    // other fields keep their values. The slot must be filled, because the result of the lookup is
    // used unchecked.
    void setCastleLevel(int lv) {
        BuildingRecord main = *client->stores().building().getBuildingByPos(4);
        main.lv = lv;
        client->stores().building().updateBuilding(main);
    }

    /// Opens the report as the list does, with its detail fetched.
    SceneEmailWar& show(int subType, MailTitle title, MailDetail detail) {
        // The id follows from the sub type, 301 giving 1201, so reports of different kinds do not
        // share an id within a test, while showing one kind again uses the same id.
        const MailRecord mail{.id = 900 + subType,
                              .type = 3,
                              .sub_type = subType,
                              .title = std::move(title),
                              .time = 100,
                              .read_status = 1,
                              .mail = std::move(detail)};
        client->stores().mail().addMail(3, mail);
        auto& scene = client->director().push(std::make_unique<SceneEmailWar>(*client, mail));
        pilot->wait(Pilot::FRAME);
        // The reference is good only while the scene is open; it serves to close the report again.
        return scene;
    }

    [[nodiscard]] std::vector<std::string> blocks() const { return mailBlocks(*client); }
    [[nodiscard]] std::vector<std::string> texts(std::string_view name) const { return labelTexts(*client, name); }

    static MailDetail scouted(std::vector<ArmyEntry> army) {
        return {.content = {.lord = {.aid = VELL_ALLIANCE, .head = 2, .nick = "Vell", .x = 40, .y = 41},
                            .seen = {.food = 1200, .stone = 5, .metal = 0, .oil = 7}},
                .army_scout = std::move(army)};
    }
};

TEST_F(WarReport, AScoutSeesMoreAsTheCastleGrows) {
    struct Case {
        int subType;
        int castleLevel;
        std::vector<std::string> shown;
    };
    const std::vector<ArmyEntry> army{{8001, 10}, {8002, 20}, {8011, 30}, {8021, 40}, {8031, 50}};
    // For sub type 301 the resources appear at level 2, the troop total by level 4 and the single
    // kinds by level 18. Sub type 303 has no resource block even at 18. The five kinds of troops
    // go two to a row, which gives rows of 2, 2 and 1.
    const Case cases[] = {
        {301, 1, {"MailTop", "MailPlayerInfo"}},
        {301, 2, {"MailTop", "MailPlayerInfo", "MailResource"}},
        {301, 4, {"MailTop", "MailPlayerInfo", "MailResource", "MailTotalArmy"}},
        {301, 18, {"MailTop", "MailPlayerInfo", "MailResource", "MailTotalArmy", "row of 2", "row of 2", "row of 1"}},
        {303, 3, {"MailTop", "MailPlayerInfo"}},
        {303, 18, {"MailTop", "MailPlayerInfo", "MailTotalArmy", "row of 2", "row of 2", "row of 1"}},
    };
    for (const Case& each : cases) {
        setCastleLevel(each.castleLevel);
        SceneEmailWar& report = show(each.subType, {}, scouted(army));
        EXPECT_EQ(blocks(), each.shown) << each.subType << " at level " << each.castleLevel;
        // Each report is closed before the next case, so that screens do not pile up and every
        // round starts from the same one.
        client->director().close(report);
        pilot->wait(Pilot::FRAME);
    }
}

TEST_F(WarReport, TheBuffOfHiddenTroopsDoublesEveryCountAndTheNameCarriesTheAlliance) {
    setCastleLevel(18);
    show(301, {.buff = {{12}, {77}}}, scouted({{8001, 1500}, {8002, 20}, {8011, 30}}));
    // The sum is doubled along with its parts: 1,500 + 20 + 30 is 1,550, shown as 3,100. Level 18
    // is set first because the single counts below need the rows of troops.
    EXPECT_THAT(texts("txt_totalArmyNum"), ElementsAre("3,100"));
    EXPECT_THAT(texts("txt_num"), ElementsAre("3,000", "40", "60"));
    EXPECT_THAT(texts("txt_name"), ElementsAre("(RVR) Vell"));
    EXPECT_THAT(texts("txt_liangNum"), ElementsAre("1,200+"));
    EXPECT_THAT(texts("txt_coordinate"), ElementsAre("X:40 Y:41"));
}

TEST_F(WarReport, BeingScoutedRepeatsTheNameAsShown) {
    // The army is empty and no castle level is set: this kind is expected to show the lord and a
    // note only, with the same bracketed name inside the note's sentence.
    show(304, {}, scouted({}));
    EXPECT_THAT(blocks(), ElementsAre("MailTop", "MailPlayerInfoNote"));
    EXPECT_THAT(texts("txt_note"), ElementsAre(client->texts().format<Text::lordNote>("(RVR) Vell")));
}

TEST_F(WarReport, ABattleShowsTheSpoilsBySideAndEachSidesLosses) {
    const std::int64_t self = *client->stores().user().getUid();
    // The attacker carries the player's own uid and no alliance. That makes the food a gain, "+
    // 1,000", and leaves the brackets before his name empty.
    const MailDetail won{
        .content = {.attacker = ReportLord{.uid = self, .nick = "Me", .x = 1, .y = 2},
                    .defencer = ReportLord{.aid = VELL_ALLIANCE, .nick = "Vell", .lv = 9, .x = 40, .y = 41},
                    .resource = ResourceAmounts{.food = 1000, .stone = 2, .metal = 3, .oil = 4}},
        .army_attacker = {{.aid = 8001, .kill = 5, .lost = 3, .wound = 1, .rest = 7}, {.aid = 8002}},
        .army_defencer = {{.aid = 8011, .lost = 1500, .rest = 2}, {.aid = 8021}}};
    show(306, {}, won);
    EXPECT_THAT(blocks(), ElementsAre("MailTopBattleWin", "MailBattleTarget", "MailBattleResource", "MailDetailsTitle",
                                      "row of 2"));
    EXPECT_THAT(texts("txt_liangNum"), ElementsAre("+ 1,000"));
    EXPECT_THAT(texts("txt_alliance"), ElementsAre("(RVR)"));
    EXPECT_THAT(texts("txt_name"), ElementsAre("Vell", "( ) Me", "(RVR) Vell"));
    // The attacker's idle kind keeps its line; the defender's is left out.
    EXPECT_THAT(texts("txt_lossNum"), ElementsAre("3", "0", "1500"));
    const TroopRow& deckhand = *client->rules().troops.find(8001);
    // Lost power counts the 3 lost troops only; the wounded one and the 5 kills do not enter into
    // it.
    EXPECT_EQ(texts("txt_combat").front(), client->texts().format<Text::lostPower>(deckhand.power * 3));
    EXPECT_EQ(texts("txt_soldiers").back(), client->texts().format<Text::lostTroops>(1500));

    // The same battle seen from the other side: the attacker is now somebody else, so under sub
    // type 309 the same 1,000 food is marked as taken away.
    MailDetail lost = won;
    lost.content.attacker->uid = self + 1;
    show(309, {}, lost);
    EXPECT_THAT(texts("txt_liangNum"), ElementsAre("- 1,000"));
    // With no amounts at all the resource block is left out, and the blocks around it stay as they
    // were.
    lost.content.resource.reset();
    show(310, {}, lost);
    EXPECT_THAT(blocks(), ElementsAre("MailTopBattleWin", "MailBattleTarget", "MailDetailsTitle", "row of 2"));
}

TEST_F(WarReport, AKindWithoutABuilderShowsTheFrameAlone) {
    show(314, {}, scouted({}));
    // ElementsAre() without arguments matches only an empty list. The delete button must still be
    // there, so that such a mail can be removed.
    EXPECT_THAT(blocks(), ElementsAre());
    EXPECT_NE(pilot->find("node_delete/btn_delete"), nullptr);
}

} // namespace
} // namespace vz::test
