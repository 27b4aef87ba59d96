/*
 * Drives the client's link hooks by hand and checks what the player is then shown. SetUp logs in
 * once and keeps the screen hooks in a member, so that a test can call linkLost, connectFailed or
 * toast directly instead of bringing about a real failure. The count in worldsEntered tells a
 * fresh login from the first one.
 */
#include "support/ClientStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextBox.h"
#include "view/alert/AlertNormal.h"
#include "view/loading/SceneLoading.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A logged-in client that shows what its link reports as the shipped game does.
class LinkAlerts : public ClientStage {
protected:
    void SetUp() override {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        // The first login must be over before the hooks are swapped: from here on enterWorld does
        // nothing but count.
        hooks = screenHooks(*client);
        hooks.enterWorld = [this] { ++worldsEntered; };
        client->setHooks(hooks);
    }

    [[nodiscard]] std::string shownText(std::string_view path) const {
        const Node* node = pilot->find(path);
        const auto* text = dynamic_cast<const TextBox*>(node);
        return text ? text->text() : "<none>";
    }

    Client::Hooks hooks;
};

TEST_F(LinkAlerts, BothButtonsOfTheLostLinkLogInAfresh) {
    for (const char* button : {"panel/btn_confirm", "panel/btn_cancel"}) {
        // Taken anew in each round, 1 for the confirm button and 2 for the cancel button, so that
        // each must bring a login of its own.
        const int entered = worldsEntered;
        // As the link does when it is lost: it ends, then tells.
        client->request().close();
        hooks.linkLost();
        pilot->wait(Pilot::FRAME);
        EXPECT_EQ(shownText("txt_content"), client->texts()[Text::linkLost]);
        ASSERT_TRUE(pilot->tap(button));
        pilot->wait(Pilot::FRAME);
        EXPECT_NE(dynamic_cast<SceneLoading*>(client->director().runningScene()), nullptr) << button;
        EXPECT_TRUE(waitFor([&] { return worldsEntered == entered + 1; })) << button;
    }
}

TEST_F(LinkAlerts, AServerThatCannotBeReachedIsOnlyToldOf) {
    // Kept to compare by address: the same scene object must still be running after the alert is
    // confirmed.
    const Scene* shown = client->director().runningScene();
    hooks.connectFailed();
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(shownText("txt_title"), client->texts()[Text::system]);
    ASSERT_TRUE(pilot->tap("panel/btn_confirm"));
    pilot->wait(1);
    EXPECT_EQ(client->director().runningScene(), shown);
    EXPECT_EQ(pilot->find("panel/btn_confirm"), nullptr);
}

TEST_F(LinkAlerts, AToastShowsOverTheScreen) {
    hooks.toast("Not enough coins");
    pilot->wait(0.3);
    ASSERT_NE(client->director().runningScene(), nullptr);
    EXPECT_EQ(client->director().runningScene()->children().back()->zOrder(), 20);
}

} // namespace
} // namespace vz::test
