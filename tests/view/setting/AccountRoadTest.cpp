/*
 * Plays the linking, unlinking and switching of accounts through the client's own buttons, after a
 * short check of how a server time is written out. The fixture opens the world before each road
 * and offers the shared steps: the walk to the account screen, the social kit's answer, and
 * readers for shown and expected texts. A tap on the link button only sends the login call, so a
 * test has to deliver the answer itself before it waits for the next screen. Stores and screen
 * texts are both checked, since one can be right while the other is stale.
 */
#include "support/WorldStage.h"

#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextBox.h"
#include "view/head/SceneHead.h"
#include "view/setting/SceneSetting.h"

#include <fmt/format.h>

namespace vz::test {
namespace {

// The blank before the year is part of the result. The second value lies one second after the
// first, so seconds must not be rounded away, and zero is written as the epoch instead of counting
// as "no time".
TEST(SettingsClock, ShowsTheServerTimeInUtc) {
    EXPECT_EQ(SceneSetting::utcTime(1'500'000'000), " 2017-07-14 02:40:00");
    EXPECT_EQ(SceneSetting::utcTime(1'500'000'001), " 2017-07-14 02:40:01");
    EXPECT_EQ(SceneSetting::utcTime(0), " 1970-01-01 00:00:00");
}

/// A phone whose social login the native stand-in plays: the pilot delivers what the social kit would call back.
class AccountRoad : public WorldStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openWorld()); }

    /// Profile, settings, then the grid's one entry: the account screen.
    void showAccount() {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE. Each wait names the scene that holds the next button.
        ASSERT_TRUE(pilot->tap("btn_playerIcon"));
        ASSERT_TRUE(waitFor([this] { return running() == "head"; }, 1));
        ASSERT_TRUE(pilot->tap("btn_setting"));
        ASSERT_TRUE(waitFor([this] { return running() == "settings"; }, 1));
        ASSERT_TRUE(pilot->tap("setting_1/btn_settingBtn"));
        ASSERT_TRUE(waitFor([this] { return running() == "account"; }, 1));
    }
    /// The social kit logs in as this user.
    void socialLogin(std::string_view id) {
        ASSERT_TRUE(bridge.callBack(fmt::format("FacebookPlugin.login|0|{}", id)));
    }

    [[nodiscard]] std::string text(std::string_view path) const {
        // Climbs from the found node to the nearest text box, the node itself included. A missing
        // node and a node without a box above it both give "(none)", so a comparison fails with a
        // readable value instead of a null access.
        Node* node = pilot->find(path);
        while (node && !dynamic_cast<TextBox*>(node)) node = node->parent();
        return node ? static_cast<TextBox*>(node)->text() : "(none)";
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }
};

TEST_F(AccountRoad, AnUnlinkedAccountIsLinkedBeforeANewGame) {
    ASSERT_NO_FATAL_FAILURE(showAccount());
    EXPECT_EQ(text("txt_accountStatus"), said(Text::notLinked));
    ASSERT_TRUE(pilot->tap("btn_startNewGame"));
    EXPECT_EQ(text("txt_content"), said(Text::linkFirst));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([this] { return running() == "bindAccount"; }, 1)) << "to the link, never to a new game";
}

TEST_F(AccountRoad, LinkingShowsTheLinkAndUnlinkingTakesItAway) {
    ASSERT_NO_FATAL_FAILURE(showAccount());
    ASSERT_TRUE(pilot->tap("btn_bind"));
    ASSERT_TRUE(waitFor([this] { return running() == "bindAccount"; }, 1));
    ASSERT_TRUE(pilot->tap("btn_bindFacebook"));
    // Looked at before the answer is delivered, because back() shows the newest call only.
    EXPECT_EQ(bridge.calls().back(), "FacebookPlugin.login");
    ASSERT_NO_FATAL_FAILURE(socialLogin("fb-4711"));
    ASSERT_TRUE(waitFor([this] { return running() == "account"; }));
    EXPECT_EQ(client->stores().account().getFacebookId(), "fb-4711");
    EXPECT_EQ(text("txt_facebookCheck"), "fb-4711");
    EXPECT_EQ(text("txt_accountStatus"), said(Text::linked));

    ASSERT_TRUE(pilot->tap("btn_bind"));
    ASSERT_TRUE(waitFor([this] { return running() == "bindAccount"; }, 1));
    ASSERT_TRUE(pilot->tap("btn_relieveFacebook"));
    ASSERT_TRUE(waitFor([this] { return running() == "account"; }));
    EXPECT_EQ(client->stores().account().getFacebookId(), std::nullopt);
    EXPECT_EQ(text("txt_facebookCheck"), said(Text::noAccountLinked));
}

TEST_F(AccountRoad, ANewGameAndASwitchBackFindNothingOfTheOtherCastle) {
    // The lord links his castle, then starts a new game on this phone: a new lord.
    const std::int64_t linked = *client->stores().user().getUid();
    // Copied now, since the stores hold the new lord's values after the next world entry.
    const std::string linkedName = client->stores().user().getNick();
    const std::string pid = client->plugin().getPid();
    ASSERT_NO_FATAL_FAILURE(showAccount());
    ASSERT_TRUE(pilot->tap("btn_bind"));
    ASSERT_TRUE(waitFor([this] { return running() == "bindAccount"; }, 1));
    ASSERT_TRUE(pilot->tap("btn_bindFacebook"));
    ASSERT_NO_FATAL_FAILURE(socialLogin("fb-castle"));
    ASSERT_TRUE(waitFor([this] { return running() == "account"; }));
    ASSERT_TRUE(pilot->tap("btn_startNewGame"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("btn_confirm") != nullptr; }, 1)) << "the second warning";
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    // The world opened in SetUp is the first entry, the new game the second, and the switch back
    // below the third.
    ASSERT_TRUE(waitFor([this] { return worldsEntered == 2 && pilot->find("btn_beibao"); }));
    const std::int64_t fresh = *client->stores().user().getUid();
    const std::string freshName = client->stores().user().getNick();
    EXPECT_NE(fresh, linked);
    EXPECT_EQ(client->stores().account().getFacebookId(), std::nullopt);

    // The social login takes the phone back to the linked castle.
    ASSERT_NO_FATAL_FAILURE(showAccount());
    ASSERT_TRUE(pilot->tap("btn_switchAccount"));
    ASSERT_TRUE(waitFor([this] { return running() == "switchAccount"; }, 1));
    ASSERT_TRUE(pilot->tap("btn_bindFacebook"));
    // The same id that linked the first castle. Here the login comes from the switch screen, so it
    // leads back to that castle instead of linking the new one.
    ASSERT_NO_FATAL_FAILURE(socialLogin("fb-castle"));
    ASSERT_TRUE(waitFor([this] { return worldsEntered == 3 && pilot->find("btn_beibao"); }));
    // The optional is compared as it stands: an empty one fails the check, where dereferencing it
    // would be undefined.
    EXPECT_EQ(client->stores().user().getUid(), linked);
    EXPECT_EQ(client->stores().account().getFacebookId(), "fb-castle");
    EXPECT_EQ(client->plugin().getPid(), pid) << "the device keeps its identity";
    EXPECT_EQ(client->director().depth(), 1U) << "nothing of the other castle's screens stays";
    ASSERT_TRUE(pilot->tap("btn_playerIcon"));
    ASSERT_TRUE(waitFor([this] { return running() == "head"; }, 1));
    EXPECT_EQ(text("txt_name"), linkedName);
    EXPECT_NE(text("txt_name"), freshName);
}

} // namespace
} // namespace vz::test
