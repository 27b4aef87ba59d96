/*
 * Plays two whole clients against one local server process to check chat end to end: a line typed
 * by one lord reaches both lists, raises the horn banner where it is switched on, and a pull past
 * the top of the list fetches the channel. Each Lord holds a client and the Pilot that taps, types
 * and drags on it by node name. Game time passes in the pilots' wait calls, so a test that needs
 * an answer from the server keeps stepping both clients until a condition holds. What a list shows
 * is read back as words through chatRowsOf.
 */
#include "view/chat/SceneChat.h"

#include "ChatRowsFor.h"
#include "Pilot.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "protocol/ChatMessages.h"
#include "support/ServerProcess.h"
#include "view/chat/PopupHorn.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// One player: a whole client on the shared local server, logged in through the desktop form.
struct Lord {
    Lord(Log& log, const ServerProcess& server, const ScratchFolder& folder, std::int64_t uid) {
        std::string error;
        // The uid goes into the folder name, giving data6001 and data6002, so two lords under one
        // scratch folder do not share saved data.
        const Options options{
            {Platform::linux, server.gateway(), server.game()}, folder / ("data" + std::to_string(uid)), {640, 960}};
        client = makeClient(log, options, nullptr, error);
        if (!client) throw std::runtime_error(error);
        // The hook captures this and writes to toasts, so a Lord has to stay where it was built;
        // moving one would leave the hook pointing at the old object.
        client->setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
        pilot.emplace(client->engine(), Pilot::Hooks{});
        start(*client);
        waitFor([this] { return pilot->find("field_uid") != nullptr; });
        (void)pilot->tap("field_uid");
        (void)pilot->type(std::to_string(uid));
        (void)pilot->tap("field_host");
        (void)pilot->type(server.game());
        (void)pilot->tap("btn_login");
        // The form is done once the user store holds the uid that was typed, which shows that the
        // login answer has been taken in.
        waitFor([this, uid] { return client->stores().user().getUid() == uid; });
    }

    // Tests the condition before each 0.1 s step, so one that already holds costs no time, and
    // once more after the loop, so one that turns true in the last step still counts. Ten seconds
    // come to about 100 steps.
    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) pilot->wait(0.1);
        return condition();
    }

    SceneChat& openChat() {
        auto& scene = client->director().replace(std::make_unique<SceneChat>(*client, ChatRoom::world));
        pilot->wait(Pilot::FRAME);
        return scene;
    }

    // Looks the list up again at each call, so it can be polled while rows arrive. The running
    // scene must be a chat screen with the world list: the result of find is dereferenced
    // unchecked.
    std::vector<std::string> rows() {
        return chatRowsOf(dynamic_cast<ListView&>(*client->director().runningScene()->find("list_chatWorld")));
    }

    // ASSERT returns from this method only. A failed tap marks the test as failed, but the caller
    // goes on to its next statement.
    void say(std::string_view text) {
        ASSERT_TRUE(pilot->tap("field_input"));
        ASSERT_TRUE(pilot->type(text));
        ASSERT_TRUE(pilot->tap("btn_send"));
    }

    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
    std::vector<std::string> toasts;
};

struct ChatRoad : testing::Test {
    ChatRoad() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Runs while both clients still exist. They share one log, so an error from either of them
    // fails the test.
    void TearDown() override { EXPECT_EQ(log.errors(), std::vector<std::string>{}); }

    // The folder, server and log stand ahead of the two lords because the lords' initialisers use
    // them. Members are built in this order and destroyed in reverse, so both clients are gone
    // before the server and the log.
    ScratchFolder folder;
    ServerProcess server;
    Log log;
    /// Runs frames of both clients until the condition holds, for at most `seconds` of game time.
    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) {
            ola.pilot->wait(0.1);
            bo.pilot->wait(0.1);
        }
        return condition();
    }

    Lord ola{log, server, folder, 6001};
    Lord bo{log, server, folder, 6002};
};

TEST_F(ChatRoad, TwoLordsTalkOnTheWorldChannelAndTheHornCarriesTheLinesOfTheOther) {
    ola.openChat();
    SceneChat& boScreen = bo.openChat();
    // Only bo switches the horn on; that difference is what the two banner checks further down
    // rest on.
    ASSERT_TRUE(bo.pilot->tap("btn_laba"));
    ASSERT_TRUE(boScreen.hornOn());

    // Nothing has been typed yet, so this tap must give a toast and send nothing. A line sent here
    // would also upset the row counts below.
    ASSERT_TRUE(ola.pilot->tap("btn_send"));
    EXPECT_THAT(ola.toasts, ElementsAre(std::string(ola.client->texts()[Text::chatEmptyLine])));

    // The markup and the %s must come out letter for letter in the rows and on the horn, neither
    // styled nor formatted.
    ola.say("Ahoy, <b>lords</b> %s");
    // Each side hears the line on its own link: the speaker's answer and the listener's push come apart.
    ASSERT_TRUE(waitFor([this] { return bo.rows().size() == 2 && ola.rows().size() == 2; }));
    EXPECT_THAT(bo.rows(), ElementsAre("refresh", "left:Ahoy, <b>lords</b> %s"));
    EXPECT_THAT(ola.rows(), ElementsAre("refresh", "right:Ahoy, <b>lords</b> %s"));
    EXPECT_EQ(dynamic_cast<TextField&>(*ola.client->director().runningScene()->find("field_input")).text(), "");
    Node* horn = bo.client->director().runningScene()->find(PopupHorn::NAME);
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(dynamic_cast<TextBox&>(*horn->find("txt_horn")).text(), "Ahoy, <b>lords</b> %s");
    EXPECT_EQ(ola.client->director().runningScene()->find(PopupHorn::NAME), nullptr);

    bo.say("Well met");
    ASSERT_TRUE(waitFor([this] { return ola.rows().size() == 3 && bo.rows().size() == 3; }));
    EXPECT_EQ(ola.rows().back(), "left:Well met");
    EXPECT_EQ(bo.rows().back(), "right:Well met");
    // The screen was open when the lines came in, so none is left to count.
    EXPECT_EQ(bo.client->stores().chat().world().unread, 0);
}

TEST_F(ChatRoad, PullingPastTheTopAsksForTheChannelOnceAScreen) {
    int answers = 0;
    // Declared after the counter it writes to, so the subscription is destroyed first.
    const Subscription heard =
        listenTo<GetWorldChats>(ola.client->events(), [&answers](const GetWorldChats::Answer&) { ++answers; });
    ola.openChat();
    EXPECT_EQ(ola.rows(), std::vector<std::string>{"refresh"});
    // Two pulls on the same screen, with a second after each; the test expects one answer from
    // both together.
    for (int pull = 0; pull < 2; ++pull) {
        ola.pilot->drag({320, 700}, {320, 300});
        ola.pilot->wait(1);
    }
    ASSERT_TRUE(waitFor([&answers] { return answers > 0; }));
    // Gives a second answer, if one had been asked for, the time to arrive before the count is
    // checked.
    ola.pilot->wait(1);
    EXPECT_EQ(answers, 1);
    // The answer leaves the open list as it was: the fetched lines are not added under the
    // player's finger.
    EXPECT_EQ(ola.rows(), std::vector<std::string>{"refresh"});

    // The fetched lines show on the next screen of the channel.
    ola.openChat();
    // More than two rows means the refresh row, a time row and at least one line.
    EXPECT_GT(ola.rows().size(), 2U);
    EXPECT_EQ(ola.rows()[1], "time");
}

} // namespace
} // namespace vz::test
