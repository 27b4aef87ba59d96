/*
 * Drives the profile and ranking screens through taps on a test client, and checks the plain
 * functions behind them without a stage. The profile tests open the head screen from the world,
 * tap a change button, and then read the popup, the toasts and the user store to see whether a
 * price was asked and paid. Paid changes arrive later, so these tests wait on the store before
 * they read a label.
 */
#include "support/WorldStage.h"

#include "config/LordName.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "view/head/PopupChangeFlag.h"
#include "view/head/PopupChangeHead.h"
#include "view/head/SceneHead.h"
#include "view/head/SceneRankDetail.h"
#include "view/parts/PictureNames.h"

namespace vz::test {
namespace {

class ProfileScreens : public WorldStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openWorld()); }

    void showHead() {
        ASSERT_TRUE(pilot->tap("btn_playerIcon"));
        ASSERT_TRUE(waitFor([this] { return running() == "head"; }, 1));
    }
    // The pilot may find a part inside the label, so the walk climbs to the nearest TextBox. A
    // path without one reads as "(none)", which fails an expectation with a readable value.
    [[nodiscard]] std::string text(std::string_view path) const {
        Node* node = pilot->find(path);
        while (node && !dynamic_cast<TextBox*>(node)) node = node->parent();
        return node ? static_cast<TextBox*>(node)->text() : "(none)";
    }
    // Climbs like text(), but returns a reference, so call it only while the rename box is on
    // screen; there is no value here for a missing field.
    [[nodiscard]] TextField& nameBox() const {
        Node* node = pilot->find("field_nickname");
        while (node && !dynamic_cast<TextField*>(node)) node = node->parent();
        return *static_cast<TextField*>(node);
    }
    // The loop ends at a Popup or at null, and the static cast is right for both; the caller must
    // check for null.
    template <class Popup>
    [[nodiscard]] Popup* popup(std::string_view name) const {
        Node* node = pilot->find(name);
        while (node && !dynamic_cast<Popup*>(node)) node = node->parent();
        return static_cast<Popup*>(node);
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }
    UserProxy& user() { return client->stores().user(); }
};

TEST(LordName, LosesColonRunsBarsAndBreaksAndKeepsThreeToFifteenCharacters) {
    // A run of two or more colons goes as a whole, while a single one stays: "a:::b:c" loses three
    // colons and keeps the last.
    EXPECT_EQ(lordName::clean("a::b"), "ab");
    EXPECT_EQ(lordName::clean("a:::b:c"), "ab:c");
    EXPECT_EQ(lordName::clean("a|b\nc\r\n"), "abc");
    // The limits are tried from both sides with 2, 3, 15 and 16 characters. The last two names are
    // within the length limits, so it is the stray byte and the tab that make them invalid.
    for (const auto& [name, valid] :
         std::initializer_list<std::pair<std::string_view, bool>>{{"ab", false},
                                                                  {"abc", true},
                                                                  {"fifteen charssx", true},
                                                                  {"sixteen charsssx", false},
                                                                  {"", false},
                                                                  {"Ægir", true},
                                                                  {"海の王", true},
                                                                  {"bad\xff", false},
                                                                  {"tab\there", false}}) {
        EXPECT_EQ(lordName::isValid(name), valid) << name;
    }
}

TEST_F(ProfileScreens, ARenameIsCleanedCheckedPaidForAndShown) {
    ASSERT_NO_FATAL_FAILURE(showHead());
    const std::int64_t gold = user().getGold();
    ASSERT_TRUE(pilot->tap("btn_changeName"));
    // The box cleans what is set, before any confirmation: the double colon and the bar go, which
    // leaves "Nina".
    nameBox().setText("Ni::na|");
    EXPECT_EQ(nameBox().text(), "Nina");
    nameBox().setText("No");
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    EXPECT_EQ(nameBox().text(), said(Text::nameRule)) << "two characters are too few";
    EXPECT_FALSE(pilot->find("btn_buyUse")) << "no price is asked";
    // The refusal has overwritten the box with the rule's text, so this second tap confirms that
    // text as if it were a name.
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    EXPECT_FALSE(pilot->find("btn_buyUse")) << "the rule itself is no name";

    nameBox().setText("Nina Tidewater");
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return user().getNick() == "Nina Tidewater"; }));
    EXPECT_EQ(text("head/txt_name"), "Nina Tidewater");
    EXPECT_EQ(user().getGold(), gold - 200);
}

TEST_F(ProfileScreens, TheOwnPortraitAndFlagAreRefusedBeforeAnyPrice) {
    user().setHead(3);
    ASSERT_NO_FATAL_FAILURE(showHead());
    ASSERT_TRUE(pilot->tap("btn_changeIcon"));
    auto* portraits = popup<PopupChangeHead>("changeHead");
    ASSERT_NE(portraits, nullptr);
    EXPECT_EQ(portraits->chosen(), 3);
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    EXPECT_EQ(toasts, std::vector<std::string>{said(Text::samePortrait)});
    EXPECT_FALSE(pilot->find("btn_buyUse"));
    // The refused popup stays open, so it is taken away by hand, and a frame passes before the
    // next button is tapped.
    portraits->removeFromParent();
    pilot->wait(Pilot::FRAME);

    ASSERT_TRUE(pilot->tap("btn_changeNation"));
    auto* flags = popup<PopupChangeFlag>("changeFlag");
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->chosen(), std::nullopt);
    ASSERT_TRUE(pilot->tap("flag_7"));
    // The mark moves from 7 to 12 here, and the next tap on 12 clears it.
    ASSERT_TRUE(pilot->tap("flag_12"));
    ASSERT_TRUE(pilot->tap("flag_12"));
    EXPECT_EQ(flags->chosen(), std::nullopt) << "a second tap takes the mark away";
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    EXPECT_FALSE(pilot->find("btn_buyUse")) << "nothing chosen, nothing asked";

    ASSERT_TRUE(pilot->tap("flag_5"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return user().getFlag() == 5; }));
    EXPECT_EQ(text("head/txt_nation"),
              client->texts().format<Text::nation>(client->texts().get(client->rules().nations.find(5)->name)));
}

TEST(ProfileFigures, TheExperienceBarIsFullAtTheTopLevel) {
    EXPECT_EQ(SceneHead::expPercent(50, 200), 25);
    // 500 of 200 would be 250 percent and is held at 100; a need of 0 also gives 100 rather than a
    // division by zero.
    EXPECT_EQ(SceneHead::expPercent(500, 200), 100);
    EXPECT_EQ(SceneHead::expPercent(1200, 0), 100) << "the top level asks for no more";
}

TEST(RankLines, TheOwnPlaceReadsAsTheRankingCountsIt) {
    Log log;
    TextTable texts({{13145, "Your rank: %d"}, {13146, "No alliance"}}, log);
    EXPECT_EQ(SceneRankDetail::ownRank(texts, SceneRankDetail::lordPower, 99), "Your rank: 99");
    // From 100 on the place gets a plus sign: 99 stays exact, 150 reads "150+". A place of 0 means
    // no alliance in an alliance ranking but is printed as a number for a lord.
    EXPECT_EQ(SceneRankDetail::ownRank(texts, SceneRankDetail::lordPower, 100), "Your rank: 100+");
    EXPECT_EQ(SceneRankDetail::ownRank(texts, SceneRankDetail::lordLevel, 0), "Your rank: 0");
    EXPECT_EQ(SceneRankDetail::ownRank(texts, SceneRankDetail::alliancePower, 0), "No alliance");
    EXPECT_EQ(SceneRankDetail::ownRank(texts, SceneRankDetail::alliancePower, 150), "Your rank: 150+");
    EXPECT_EQ(allianceFlagPicture(0), allianceFlagPicture(1));
}

TEST_F(ProfileScreens, ARankingShowsEveryRowAndNamesTheAllianceOfEachLord) {
    // Ada has no alliance, as her aid is 0, while Bo's aid names one that the client has no record
    // of; the two must read differently.
    Ranking ranking{.rank_list = {{.nick = "Ada", .lv = 9, .power = 500, .aid = 0, .head = 2},
                                  {.nick = "Bo", .lv = 7, .power = 400, .aid = 987654, .head = 1}},
                    .my_rank = 2};
    auto& detail =
        client->director().push(std::make_unique<SceneRankDetail>(*client, ranking, SceneRankDetail::lordLevel));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_name"), said(Text::lordHeading));
    ASSERT_NE(detail.table().cellAt(0), nullptr);
    EXPECT_EQ(static_cast<LayoutRoot*>(detail.table().cellAt(0))->widget<TextBox>("txt_union").text(),
              said(Text::noAlliance));
    EXPECT_EQ(static_cast<LayoutRoot*>(detail.table().cellAt(1))->widget<TextBox>("txt_union").text(), "")
        << "an alliance that the client does not hold";
    EXPECT_EQ(static_cast<LayoutRoot*>(detail.table().cellAt(1))->widget<TextBox>("txt_rank").text(), "2");

    client->director().push(std::make_unique<SceneRankDetail>(*client, Ranking{}, SceneRankDetail::alliancePower));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_myRank"), said(Text::noAlliance));
}

} // namespace
} // namespace vz::test
