/*
 * Runs two clients against one server process: the leader founds an alliance and invites, the
 * guest turns the first invitation down and accepts the second. Both clients have to be moved on
 * together, because what one sends reaches the other through the server. The alliance's id is 0
 * until the answer to its founding arrives, and the test waits for that before it invites.
 */
#include "support/DeskLord.h"

#include "engine/scene/Director.h"
#include "protocol/AllianceMessages.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/SceneEmailAlliance.h"
#include "view/mail/SceneMail.h"
#include "view/mail/SceneMailSecond.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vz::test {
namespace {

/// A leader who founds an alliance and invites a lord without one, who reads the invitation in his mailbox.
struct InvitationRoad : testing::Test {
    InvitationRoad() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        waitFor([this] { return leader.isIn() && guest.isIn(); }, 30);
        founded = listenTo<CreateAlliance>(leader.client->events(),
                                           [this](const CreateAlliance::Answer& answer) { aid = answer.alliance.aid; });
        leader.client->request().send(CreateAlliance{.name = "Tidebreakers", .notice = ""});
    }
    void TearDown() override { EXPECT_EQ(log.errors(), std::vector<std::string>{}); }

    // Each round gives both clients a tenth of a second in turn, so an answer is seen whichever
    // side it comes to. The condition is tried before the first step and once more at the end.
    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) {
            leader.pilot->wait(0.1);
            guest.pilot->wait(0.1);
        }
        return condition();
    }

    /// The leader invites the guest, who opens the invitation from his alliance folder.
    SceneEmailAlliance* openInvitation() {
        // The count taken before makes the wait look for one more mail, so it also holds when the
        // folder is not empty.
        const std::size_t held = guest.client->stores().mail().getData(2).size();
        leader.client->request().send(InviteToAlliance{.uid = *guest.client->stores().user().getUid()});
        if (!waitFor([&] { return guest.client->stores().mail().getData(2).size() == held + 1; })) return nullptr;
        Director& director = guest.client->director();
        director.popToRoot();
        director.push(std::make_unique<SceneMail>(*guest.client));
        guest.pilot->wait(Pilot::FRAME);
        if (!guest.pilot->tap("folder2")) return nullptr;
        waitFor([&] { return dynamic_cast<SceneMailSecond*>(director.runningScene()) != nullptr; });
        if (!guest.pilot->tap("mail0")) return nullptr;
        waitFor([&] {
            return guest.pilot->find("node_delete") && dynamic_cast<SceneEmailAlliance*>(director.runningScene());
        });
        waitFor([&] { return guest.pilot->find("txt_unionName") != nullptr; });
        // The waits above are not checked one by one; if the screen never came, the cast yields
        // null and the caller's assertion fails.
        return dynamic_cast<SceneEmailAlliance*>(director.runningScene());
    }

    // The order matters: the lords are built from the log, server and folder above them, and
    // members go in reverse, so the lords are gone before what they were given.
    ScratchFolder folder;
    ServerProcess server;
    Log log;
    DeskLord leader{log, server, folder, 6001};
    DeskLord guest{log, server, folder, 6002, DeskLord::Once::onTheSea};
    Subscription founded;
    std::int64_t aid = 0;
};

TEST_F(InvitationRoad, AnInvitationTurnedDownIsGoneAndOneAcceptedMakesAMember) {
    ASSERT_TRUE(leader.isIn() && guest.isIn());
    ASSERT_TRUE(waitFor([this] { return aid != 0; }));

    ASSERT_NE(openInvitation(), nullptr);
    // The reference serves only while the mail is held: turning the invitation down removes the
    // mail.
    MailRecord& first = guest.client->stores().mail().getData(2).front();
    ASSERT_TRUE(first.alliance);
    EXPECT_EQ(first.alliance->name, "Tidebreakers") << "the alliance is kept on the mail";
    ASSERT_TRUE(guest.pilot->tap("node_reject/btn_delete"));
    ASSERT_TRUE(
        waitFor([this] { return dynamic_cast<SceneMailSecond*>(guest.client->director().runningScene()) != nullptr; }));
    EXPECT_TRUE(guest.client->stores().mail().getData(2).empty());
    EXPECT_EQ(guest.client->stores().user().getAllianceId(), 0);

    ASSERT_NE(openInvitation(), nullptr);
    ASSERT_TRUE(guest.pilot->tap("node_accept/btn_delete"));
    ASSERT_TRUE(waitFor([this] { return guest.client->stores().user().getAllianceId() == aid; }));
    ASSERT_TRUE(waitFor([this] { return guest.client->director().runningScene()->name() == "alliance"; }));
    EXPECT_EQ(guest.client->director().depth(), 2U) << "the alliance's home screen, over the map";
    EXPECT_TRUE(guest.client->stores().mail().getData(2).empty());
    EXPECT_EQ(guest.toasts, std::vector<std::string>{});
}

} // namespace
} // namespace vz::test
