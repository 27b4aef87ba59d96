/*
 * Fills the local mail folders with made-up reports, opens the matching feed screen, and compares
 * its list, block by block, with what the reports should give. blocks() tells the order of the
 * layouts and texts() the visible labels of one name, both from top to bottom. Marking as read and
 * loading older pages need the server's answers, so the tests wait for them.
 */
#include "MailBlocks.h"
#include "support/ClientStage.h"

#include "app/Received.h"
#include "config/MonsterRow.h"
#include "protocol/MailMessages.h"
#include "view/mail/SceneEmailFightMonster.h"
#include "view/mail/SceneEmailFish.h"
#include "view/mail/SceneEmailGather.h"
#include "view/mail/SceneMail.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// A newcomer's client with the mailbox open, whose feed folders the test fills by hand.
class MailFeed : public ClientStage {
protected:
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        // The mailbox takes the place of the running scene, so a feed pushed by show() has it to
        // return to.
        client->director().replace(std::make_unique<SceneMail>(*client));
        pilot->wait(Pilot::FRAME);
    }

    // Gives the mails rising ids and falling times in the order they are listed: the first gets id
    // 101 and time 899, the second 102 and 898. The first is thus the newest and comes first on
    // the screen.
    void hold(int folder, std::vector<MailRecord> mails) {
        std::int64_t id = 100;
        for (MailRecord& mail : mails) {
            mail.id = ++id;
            mail.type = folder;
            mail.time = 1000 - id;
            client->stores().mail().addMail(folder, mail);
        }
    }
    template <class Feed>
    void show() {
        client->director().push(std::make_unique<Feed>(*client));
        pilot->wait(Pilot::FRAME);
    }
    [[nodiscard]] std::vector<std::string> blocks() const { return mailBlocks(*client); }
    [[nodiscard]] std::vector<std::string> texts(std::string_view name) const { return labelTexts(*client, name); }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }
};

TEST_F(MailFeed, AFirstKillShowsItsTableRewardsBeforeTheSpoilsAndADefeatNone) {
    hold(6, {{.sub_type = 601,
              .title = {.lv = 3, .x = 5, .y = 6, .first_kill = true, .reward = {{.gid = 2001, .num = 2}}, .power = 7}},
             {.sub_type = 602, .title = {.lv = 3, .power = 310, .total = 700, .wound = 210, .rest = 320}}});
    show<SceneEmailFightMonster>();
    const std::size_t firstRewards = client->rules().monsters.find(3)->firstReward.size();
    std::vector<std::string> expected{"MailMonsterFirstKill"};
    // One block for each reward in the table and one for the reward in the title: two table
    // rewards would make three blocks.
    expected.insert(expected.end(), firstRewards + 1, "MailMonsterAwards");
    expected.insert(expected.end(), {"MailMonsterDown", "space", "MailMonsterUp", "MailMonsterDown"});
    EXPECT_EQ(blocks(), expected);
    // The note names the beaten level, 3, and the next one, 4.
    EXPECT_THAT(texts("txt_killNote"), ElementsAre(client->texts().format<Text::firstKillNote>(3, 4)));
    EXPECT_EQ(texts("txt_num").back(), "2") << "the title's own reward comes last";
    EXPECT_THAT(texts("txt_failNote"), ElementsAre(said(Text::fightLost)));
    EXPECT_THAT(texts("txt_spoilsTitle"), ElementsAre(said(Text::spoils))) << "a defeat has no spoils";
    EXPECT_THAT(texts("txt_powerValue"), ElementsAre("- 7", "- 310"));
    // The defeat was given no place, and its coordinates read as zeros.
    EXPECT_THAT(texts("txt_coordinate"), ElementsAre("X:5 Y:6", "X:0 Y:0"));
}

TEST_F(MailFeed, ARaidedCageSharesItsYieldAndAReportOfNothingSaysSo) {
    // The first report splits 500 oil into 100 raided, 250 kept and 150 lost, which add up to the
    // whole. The second has no yield, and the third, of type 701, makes no block.
    hold(7, {{.sub_type = 700, .title = {.x = 1, .y = 2, .nick = "Vell", .head = 2, .yield = {.oil = 500}}},
             {.sub_type = 700, .title = {.nick = "Ida"}},
             {.sub_type = 701, .title = {.nick = "Skipped"}}});
    show<SceneEmailFish>();
    EXPECT_THAT(blocks(), ElementsAre("MailGeneralBanner", "MailPlayerInfoNote", "MailFishShares", "space",
                                      "MailGeneralBanner", "MailPlayerInfoNote", "MailFishShares", "space"));
    EXPECT_THAT(texts("txt_note"), ElementsAre(client->texts().format<Text::fishRaidOil>("Vell", "100"), ""));
    EXPECT_THAT(texts("txt_kept"),
                ElementsAre(client->texts().format<Text::fishKeptOil>("250"), said(Text::nothingHarvested)));
    EXPECT_THAT(texts("txt_lost"),
                ElementsAre(client->texts().format<Text::fishLostOil>("150"), said(Text::nothingHarvested)));
    EXPECT_THAT(texts("txt_delete"), ElementsAre(said(Text::deleteMail))) << "the layout's own label";
}

TEST_F(MailFeed, AGatheringReportNamesWhatWasGatheredAndOpeningReadsTheFolderOnce) {
    hold(5, {{.sub_type = 500, .title = {.x = 1, .y = 2, .res = {{"food", 900}, {"stone", 40}}}},
             {.sub_type = 500, .title = {.x = 3, .y = 4}}});
    // The unread count is set by hand, since opening the feed asks to mark the folder only when
    // there is something unread.
    client->stores().mail().unread(5)->num = 2;
    int marked = 0;
    const Subscription heard =
        listenTo<MarkFolderRead>(client->events(), [&marked](const MarkFolderRead::Answer&) { ++marked; });
    show<SceneEmailGather>();
    EXPECT_THAT(blocks(), ElementsAre("MailGeneralBanner", "MailResourceCollected", "MailResourceCollected", "space",
                                      "MailGeneralBanner"));
    EXPECT_THAT(texts("txt_name"), ElementsAre(said(Text::food), said(Text::stone)));
    EXPECT_THAT(texts("txt_num"), ElementsAre("900", "40"));
    ASSERT_TRUE(waitFor([this] { return client->stores().mail().unread(5)->num == 0; }));
    EXPECT_EQ(client->stores().mail().getData(5).front().read_status, 1);

    ASSERT_TRUE(pilot->tap("node_header/btn_back"));
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<SceneMail*>(client->director().runningScene()); }));
    EXPECT_EQ(pilot->find("folder5/img_unread"), nullptr) << "the mailbox's count is gone";
    show<SceneEmailGather>();
    // Gives a second, unwanted request the time to be answered and counted.
    pilot->wait(1);
    EXPECT_EQ(marked, 1) << "a folder with nothing unread is not marked again";

    // One tap empties the whole folder and leads back to the mailbox.
    ASSERT_TRUE(pilot->tap("node_delete/btn_delete"));
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<SceneMail*>(client->director().runningScene()); }));
    EXPECT_TRUE(client->stores().mail().getData(5).empty());
    show<SceneEmailGather>();
    EXPECT_THAT(blocks(), ElementsAre());
}

TEST_F(MailFeed, PullingPastTheEndAsksForOlderPagesOneAtATimeWhileTheFolderHadMore) {
    std::vector<MailRecord> page(10, MailRecord{.sub_type = 602, .title = {.lv = 1}});
    hold(6, page);
    client->stores().mail().setHaveMore(6, client->stores().mail().getData(6));
    int pages = 0;
    const Subscription heard =
        listenTo<GetMailsByType>(client->events(), [&pages](const GetMailsByType::Answer&) { ++pages; });
    show<SceneEmailFightMonster>();
    const std::size_t shown = blocks().size();
    auto& list = dynamic_cast<ListView&>(*client->director().runningScene()->find("list_mail"));
    for (int pull = 1; pull <= 2; ++pull) {
        list.scrollToEnd();
        // The list already stands at its end, so the drag pulls it past that, which asks for a
        // page.
        pilot->drag({320, 300}, {320, 900});
        ASSERT_TRUE(waitFor([&] { return pages == pull; }));
        // Half a second more lets a second page from the same pull arrive and be counted, if one
        // was asked for.
        pilot->wait(0.5);
        EXPECT_EQ(pages, pull) << "one page for each pull";
    }
    EXPECT_EQ(blocks().size(), shown) << "an empty page adds nothing";
    EXPECT_FALSE(client->stores().mail().haveMore(6));
}

} // namespace
} // namespace vz::test
