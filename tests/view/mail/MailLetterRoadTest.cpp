/*
 * Plays the life of a letter through the real screens: world, mailbox, folder list, opened letter.
 * The fixture brings the client as far as the system folder's list, and each test goes on from
 * there by taps or by pushing a screen itself. Taps lead to requests, so the tests wait for a
 * store or the running scene to change before they check anything. Two tests put letters straight
 * into the mail store, which the server therefore knows nothing about.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/mail/SceneEmailSystem.h"
#include "view/mail/SceneMailSecond.h"
#include "view/world/SceneWorld.h"

namespace vz::test {
namespace {

/// A newcomer on the local server, whose system folder holds the welcome letter with gold and two items.
class LetterRoad : public ClientStage {
protected:
    // Each step needs the one before it: the world screen holds the mail button, and the folder is
    // tapped only once the unread count has come. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        client->director().replace(std::make_unique<SceneWorld>(*client));
        ASSERT_TRUE(waitFor([this] { return client->stores().mail().getUnreadEmailNum() == 1; }));
        ASSERT_TRUE(pilot->tap("btn_youjian"));
        pilot->wait(Pilot::FRAME);
        ASSERT_TRUE(pilot->tap("folder4"));
        ASSERT_TRUE(waitFor([this] { return running<SceneMailSecond>() != nullptr; }));
    }

    // Gives null when another kind of screen is on top, so waitFor can poll it until the wanted
    // screen appears.
    template <class Screen>
    [[nodiscard]] Screen* running() const {
        return dynamic_cast<Screen*>(client->director().runningScene());
    }
    // Looks the button up afresh at each call, because the letter's screen is closed and opened
    // again during a test and an old pointer would not outlive it.
    [[nodiscard]] Button* claimButton() const {
        return dynamic_cast<Button*>(client->director().runningScene()->find("btn_get/btn_button"));
    }
};

TEST_F(LetterRoad, TheWelcomeLetterIsReadClaimedOnceAndDeleted) {
    ASSERT_NE(pilot->find("mail0/img_gifs"), nullptr);
    ASSERT_TRUE(pilot->tap("mail0"));
    ASSERT_TRUE(waitFor([this] { return running<SceneEmailSystem>() != nullptr; }));
    EXPECT_TRUE(waitFor([this] { return client->stores().mail().unread(4)->num == 0; })) << "opening reads it";
    EXPECT_EQ(client->stores().mail().getData(4).front().read_status, 1);

    // Both amounts are taken before the claim, since the newcomer's starting stock is not fixed
    // here; the gift is then checked as a difference of 500 gold and 2 of item 2003.
    const std::int64_t gold = client->stores().user().getGold();
    const std::int64_t items = client->stores().goods().getGoodsNum(2003);
    ASSERT_NE(claimButton(), nullptr);
    ASSERT_TRUE(pilot->tap("btn_get/btn_button"));
    ASSERT_TRUE(waitFor([&] { return client->stores().user().getGold() == gold + 500; }));
    EXPECT_EQ(client->stores().goods().getGoodsNum(2003), items + 2);
    EXPECT_FALSE(claimButton()->isEnabled());
    ASSERT_TRUE(pilot->tap("btn_get/btn_button"));
    // A second claim would need time to be answered, so the test lets one second pass before it
    // checks that the gold has not moved.
    pilot->wait(1);
    EXPECT_EQ(client->stores().user().getGold(), gold + 500) << "a second tap claims nothing";
    EXPECT_EQ(toasts, std::vector<std::string>{}) << "and asks nothing that the server refuses";

    ASSERT_TRUE(pilot->tap("node_header/btn_back"));
    ASSERT_TRUE(waitFor([this] { return running<SceneMailSecond>() != nullptr; }));
    EXPECT_EQ(pilot->find("mail0/img_gifs"), nullptr) << "the gift is claimed";
    EXPECT_EQ(pilot->find("mail0/img_unread"), nullptr) << "and the letter read";
    ASSERT_TRUE(pilot->tap("mail0"));
    // A single frame is enough here, while the first opening had to wait for the letter to be
    // fetched.
    pilot->wait(Pilot::FRAME);
    ASSERT_NE(running<SceneEmailSystem>(), nullptr) << "a letter fetched once opens at once";
    EXPECT_FALSE(claimButton()->isEnabled());

    ASSERT_TRUE(pilot->tap("node_delete/btn_delete"));
    ASSERT_TRUE(waitFor([this] { return running<SceneMailSecond>() != nullptr; }));
    EXPECT_TRUE(client->stores().mail().getData(4).empty());
    EXPECT_EQ(pilot->find("mail0"), nullptr);
}

TEST_F(LetterRoad, ALetterFromAnotherLordIsListedUnderItsOwnTitle) {
    client->stores().mail().addMail(
        1, {.id = 78, .type = 1, .sub_type = 100, .title = {.text = "Parley at dawn"}, .time = 200});
    // This letter is older, 100 against 200, and is expected in the second row, mail1. Its title
    // has no plain text, only two values that are joined with a space.
    client->stores().mail().addMail(
        1, {.id = 79, .type = 1, .sub_type = 100, .title = {.texts = {"Truce", "?"}}, .time = 100});
    client->director().push(std::make_unique<SceneMailSecond>(*client, 1));
    pilot->wait(Pilot::FRAME);
    // A row that is not there gives "(none)", so the comparison fails with readable text and no
    // null pointer is followed.
    const auto title = [this](std::string_view row) {
        const auto* box = dynamic_cast<TextBox*>(pilot->find(row));
        return box ? box->text() : "(none)";
    };
    EXPECT_EQ(title("mail0/txt_title"), "Parley at dawn");
    EXPECT_EQ(title("mail1/txt_title"), "Truce ?") << "a title written as JSON shows its words";
}

TEST_F(LetterRoad, ALetterOfOneEndlessWordOrBrokenTextStaysWithinItsRowAndCanBeDeleted) {
    // The body ends with a byte that is not valid UTF-8, a control character, a tag and a format
    // mark, so the screen has to take text that it can neither decode nor use as a pattern. The
    // detail is filled in already, so nothing has to be fetched to show it.
    const MailRecord letter{.id = 77,
                            .type = 4,
                            .sub_type = 400,
                            .title = {.text = std::string(60'000, 'w')},
                            .read_status = 1,
                            .mail = MailDetail{.content = {.text = std::string(60'000, 'x') + "\xff\x01<b>%s"},
                                               .reward = {{.gid = 999'999, .num = 1}}}};
    client->stores().mail().addMail(4, letter);
    client->director().push(std::make_unique<SceneEmailSystem>(*client, letter));
    pilot->wait(Pilot::FRAME);
    for (const char* text : {"txt_mailContent", "txt_totalArmy"}) {
        const auto* label = dynamic_cast<TextBox*>(pilot->find(text));
        ASSERT_NE(label, nullptr) << text;
        // The width on screen is the content width times the scale, so a long text may pass either
        // by wrapping or by being shrunk.
        EXPECT_LE(label->contentSize().width * label->scaleX(), 600) << text;
    }
    EXPECT_EQ(dynamic_cast<TextBox*>(pilot->find("txt_num"))->text(), "1") << "goods the tables lack still count";
    // The server never sent this one: it refuses, and the letter stays.
    ASSERT_TRUE(pilot->tap("node_delete/btn_delete"));
    EXPECT_TRUE(waitFor([this] { return toasts.size() == 1; }));
    EXPECT_NE(running<SceneEmailSystem>(), nullptr);
}

} // namespace
} // namespace vz::test
