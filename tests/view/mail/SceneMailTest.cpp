/*
 * Checks how the mailbox opens its folders. A tap on a folder whose first page has not been
 * fetched sends a request, and the list opens when the answer arrives; later taps open it from the
 * mail store. The tests cover the normal path, two folders asked for in quick succession, and an
 * answer that comes after the mailbox has closed. They look at both the scene stack and the store,
 * because a page may be kept without its folder being opened.
 */
#include "view/mail/SceneMail.h"

#include "support/ClientStage.h"

#include "app/Received.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/SceneMailSecond.h"
#include "view/world/SceneWorld.h"

namespace vz::test {
namespace {

/// A lord logged in on the local server, whose start kit holds system mail, with the mailbox open.
class MailRoad : public ClientStage {
protected:
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        client->director().replace(std::make_unique<SceneWorld>(*client));
        // The sea map asks for the counts after each login and starts the mail store afresh with them.
        ASSERT_TRUE(waitFor([this] { return client->stores().mail().getUnreadEmailNum() > 0; }));
        ASSERT_TRUE(pilot->tap("btn_youjian"));
        pilot->wait(Pilot::FRAME);
        ASSERT_NE(dynamic_cast<SceneMail*>(client->director().runningScene()), nullptr);
    }

    // A label that is absent, is no text box or is invisible gives "(hidden)" in each case, so a
    // test can compare strings without checking the node first.
    [[nodiscard]] std::string shown(std::string_view path) const {
        const auto* box = dynamic_cast<TextBox*>(pilot->find(path));
        return box && box->isVisible() ? box->text() : "(hidden)";
    }
    [[nodiscard]] SceneMailSecond* folderShown() const {
        return dynamic_cast<SceneMailSecond*>(client->director().runningScene());
    }
};

TEST_F(MailRoad, AFolderOpensWhenItsFirstPageArrivesAndAtOnceAfterThat) {
    const std::int64_t systemUnread = client->stores().mail().unread(4)->num;
    // Without this the badge check below could be comparing against a count of zero, for which no
    // badge is shown.
    ASSERT_GT(systemUnread, 0);
    EXPECT_EQ(shown("folder4/img_unread/txt_num"), std::to_string(systemUnread));
    EXPECT_EQ(pilot->find("folder1/img_unread"), nullptr) << "a folder without unread mail shows no badge";

    ASSERT_TRUE(pilot->tap("folder4"));
    ASSERT_TRUE(waitFor([this] { return folderShown() != nullptr; }));
    SceneMailSecond& list = *folderShown();
    EXPECT_EQ(list.folder(), 4);
    const auto& mails = client->stores().mail().getData(4);
    ASSERT_FALSE(mails.empty());
    // Newest first; std::greater lets letters with the same time stand next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(mails, std::greater{}, &MailRecord::time));
    EXPECT_EQ(shown("img_titleBg/txt_title"), "System");
    EXPECT_EQ(shown("txt_more"), "No more mail");

    ASSERT_TRUE(pilot->tap("node_header/btn_back"));
    pilot->wait(Pilot::FRAME);
    ASSERT_EQ(folderShown(), nullptr);
    ASSERT_TRUE(pilot->tap("folder4"));
    // Only one frame passes, with no wait for an answer, which shows that the folder came from the
    // store.
    pilot->wait(Pilot::FRAME);
    EXPECT_NE(folderShown(), nullptr) << "the second tap opens what the store holds";
    EXPECT_EQ(client->stores().mail().getData(4).size(), mails.size());
}

TEST_F(MailRoad, OnlyTheLastFolderAskedForOpens) {
    // Both taps land in one frame, before either page can arrive.
    for (const char* folder : {"folder1", "folder4"}) {
        const Node* button = pilot->find(folder);
        ASSERT_NE(button, nullptr) << folder;
        // The touches go straight to the engine, with no waiting between the two folders. Each tap
        // needs both its phases, began and ended, at the same point.
        const Vec2 at = button->worldBox().center();
        client->engine().feed(input::Touch{input::Touch::Phase::began, 0, at});
        client->engine().feed(input::Touch{input::Touch::Phase::ended, 0, at});
    }
    ASSERT_TRUE(waitFor([this] { return folderShown() != nullptr; }));
    // Gives the page of folder 1 a second to come in as well, in case it would open its folder
    // late.
    pilot->wait(1);
    EXPECT_EQ(folderShown()->folder(), 4);
    // World, mailbox and one folder make three; a second folder pushed over the first would make
    // four.
    EXPECT_EQ(client->director().depth(), 3U);
    EXPECT_TRUE(client->stores().mail().hasRequested(1)) << "the earlier page is kept all the same";
}

TEST_F(MailRoad, AFirstPageThatIsNotHeardLeavesTheFolderToBeAskedAgain) {
    // The page comes when the mailbox is gone: nobody hears it, and the folder is asked for again next time.
    int pages = 0;
    // The test listens for itself, so it knows when the answer has come. Without that, the empty
    // store below could merely mean that the page was still on its way. The counter is declared
    // before the subscription and so outlives it.
    const Subscription heard =
        listenTo<GetMailsByType>(client->events(), [&pages](const GetMailsByType::Answer&) { ++pages; });
    // The mailbox has to be gone before the request is sent, or it would hear the answer and store
    // the page.
    client->director().close(*client->director().runningScene());
    pilot->wait(Pilot::FRAME);
    client->request().send(GetMailsByType{.type = 4});
    ASSERT_TRUE(waitFor([&pages] { return pages == 1; }));
    EXPECT_FALSE(client->stores().mail().hasRequested(4));
    EXPECT_TRUE(client->stores().mail().getData(4).empty());
}

} // namespace
} // namespace vz::test
