#include "view/world/SceneWorld.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBox.h"
#include "protocol/ChatMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/ProfileMessages.h"
#include "view/ScreenStage.h"
#include "view/base/Client.h"
#include "view/building/NodeUpgrade.h"
#include "view/world/GroundLayer.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

namespace vz::test {
namespace {

/// The world scene of a whole client, with the own castle at (400, 300), on a window of a tall phone.
struct SceneWorldTest : testing::Test {
    static constexpr Size WINDOW{640, 1136};

    SceneWorldTest() {
        client.stores().user().setData(UserRecord{
            .head = 3, .lv = 7, .power = 1234567, .gold = 2500, .food = 48200, .stone = 126000, .water = 1500});
        client.stores().world().setCastle(WorldObject{.x = 400, .y = 300});
        scene = &client.director().replace(std::make_unique<SceneWorld>(client));
        pilot.wait(Pilot::FRAME);
    }
    void TearDown() override { EXPECT_EQ(log.errors().size(), 0u) << testing::PrintToString(log.errors()); }

    ScratchFolder folder;
    Log log;
    Client client{log, ScreenStage::start(log, folder, WINDOW), {}, nullptr};
    Pilot pilot{client.engine(), {}};
    SceneWorld* scene = nullptr;

    /// An answer as the request layer hands it on, once the push handler has applied it.
    template <class Answer>
    void answer(const Answer& body) {
        const Received received{&body, nullptr};
        client.events().dispatch(typeid(Answer), &received);
    }

    [[nodiscard]] std::string text(std::string_view path) const {
        const auto* found = dynamic_cast<const TextBox*>(scene->find(path));
        return found ? found->text() : "(none)";
    }
};

TEST_F(SceneWorldTest, OpensOnTheOwnCastleAtTheDefaultZoom) {
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_EQ(scene->scrollView().zoom(), world::DEFAULT_SCALE);
    EXPECT_FALSE(scene->indicator().isVisible());
    // The ground covers the window at the smallest zoom: d = ceil(1136 / 128 / 0.6 / 2) + 2.
    EXPECT_EQ(scene->world().ground().children().size(), 441u);

    scene->jumpTo(420, 300);
    EXPECT_TRUE(scene->indicator().isVisible());
    pilot.tap(scene->indicator().worldBox().center());
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_FALSE(scene->indicator().isVisible());
}

TEST_F(SceneWorldTest, IsTheClientsMapUntilTheNextWorldSceneTakesItsPlace) {
    EXPECT_EQ(client.map(), scene);
    // A fresh login makes the next scene before the first is freed: the map must stay the one that lives.
    auto* next = &client.director().replace(std::make_unique<SceneWorld>(client));
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(client.map(), next);
    client.director().replace(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(client.map(), nullptr);
}

TEST_F(SceneWorldTest, TheBackKeyAsksBeforeLeavingAndCancellingOnlyCloses) {
    const std::size_t before = scene->children().size();
    pilot.press(Key::back);
    EXPECT_EQ(scene->children().size(), before + 1);
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(scene->children().size(), before);
    EXPECT_EQ(client.director().runningScene(), scene);
}

TEST_F(SceneWorldTest, TheHeadsUpDisplayShowsTheStoresAndFollowsTheirChanges) {
    EXPECT_EQ(text("txt_liangNum"), "48.2K");
    EXPECT_EQ(text("txt_shiNum"), "126.0K");
    EXPECT_EQ(text("txt_zuanshiNum"), "2,500");
    EXPECT_EQ(text("txt_zhanliNum"), "1,234,567");
    EXPECT_EQ(text("txt_waterNum"), "1,500");
    EXPECT_EQ(text("txt_playerLevel"), "Lv.7");
    EXPECT_EQ(text("txt_zuobiao"), "X:400 Y:300");
    EXPECT_EQ(text("txt_worldChat"), client.texts()[Text::chatWelcome]);
    EXPECT_EQ(text("txt_worldChatName"), client.texts()[Text::tapToChat]);
    EXPECT_FALSE(scene->find("img_unread")->isVisible());

    client.stores().user().updateFood(1200);
    EXPECT_EQ(text("txt_liangNum"), "1.2K");
    scene->jumpTo(420.4, 290.6);
    EXPECT_EQ(text("txt_zuobiao"), "X:420 Y:291");
}

TEST_F(SceneWorldTest, ShowingTheMapAgainRepaintsWhatChangedUnderAnotherScreen) {
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.stores().user().updateGold(9000);
    client.stores().user().setData(UserRecord{.head = 99, .lv = 8, .gold = 9000});
    const std::vector<UnreadCount> unread{{.type = 1, .num = 1200}};
    client.stores().mail().setData(unread);
    EXPECT_EQ(text("txt_zuanshiNum"), "2,500") << "a covered scene hears nothing";

    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_zuanshiNum"), "9,000");
    EXPECT_EQ(text("txt_playerLevel"), "Lv.8");
    EXPECT_TRUE(scene->find("img_unread")->isVisible());
    EXPECT_EQ(text("txt_unreadNum"), "1200");
}

TEST_F(SceneWorldTest, TheMailAndLastChatAnswersPaintTheBadgeAndTheLineUntilTheNextRepaint) {
    answer(GetUnreadMail::Answer{{{.type = 1, .num = 1000}, {.type = 2, .num = 234}}});
    EXPECT_TRUE(scene->find("img_unread")->isVisible());
    EXPECT_EQ(text("txt_unreadNum"), "1,234");

    ChatMessage line;
    line.nick = "Saltmarsh";
    line.content = "Pepper sells well in the north.";
    answer(GetWorldLastChat::Answer{line});
    EXPECT_EQ(text("txt_worldChatName"), "Saltmarsh");
    EXPECT_EQ(text("txt_worldChat"), "Pepper sells well in the north.");
    answer(GetWorldLastChat::Answer{});
    EXPECT_EQ(text("txt_worldChatName"), "Saltmarsh");

    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_unreadNum"), "1234");
    EXPECT_EQ(text("txt_worldChat"), client.texts()[Text::chatWelcome]);
    answer(GetUnreadMail::Answer{});
    EXPECT_FALSE(scene->find("img_unread")->isVisible());
}

TEST_F(SceneWorldTest, TheQuestLineShowsAWaitingRewardBeforeTheMainQuestAndATapGoesToTheMainQuest) {
    EXPECT_EQ(text("txt_missionTip"), "");
    EXPECT_TRUE(pilot.tap("btn_worldMission")) << "nothing to claim or go to before the slots came";
    client.stores().building().setData({{.pos = 4, .bid = 1, .lv = 1}});

    // Main quest 1020 upgrades the citadel to level 2; side quest 1160 asks for 4 buildings at level 3.
    TaskSlots slots{.task = {1020, 0, 1160, 0, 0}, .status = {0, 0, 0, 0, 0}};
    client.stores().mission().setData(slots);
    answer(GetTasks::Answer{slots});
    EXPECT_EQ(text("txt_missionTip"), "Upgrade the Citadel to Lv.2");
    EXPECT_FALSE(scene->find("img_finish")->isVisible());
    EXPECT_TRUE(pilot.tap("btn_worldMission"));
    pilot.wait(Pilot::FRAME);
    EXPECT_NE(dynamic_cast<NodeUpgrade*>(scene->children().back().get()), nullptr) << "the citadel's upgrade sheet";

    const TaskSlots ready{.status = {std::nullopt, std::nullopt, 1}};
    client.stores().mission().updateData(ready);
    answer(TasksUpdated{ready});
    EXPECT_EQ(text("txt_missionTip"), "Reach Lv.3 in 4 buildings (Complete)");
    EXPECT_TRUE(scene->find("img_finish")->isVisible());
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_missionTip"), "Reach Lv.3 in 4 buildings(Complete)");
}

TEST_F(SceneWorldTest, AFireShowsItsButtonUntilItsTimeHasPassedEvenUnderAnotherScreen) {
    Audio& audio = client.engine().audio();
    const std::int64_t now = 1'800'000'000;
    client.stores().system().start(now);
    client.stores().world().setOnFireTime(now + 30);
    audio.playMusic("sound/music_baseOnFire.ogg");
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(scene->find("btn_baseOnFire")->isVisible()) << "a fire begun under another screen";

    pilot.wait(31);
    EXPECT_FALSE(scene->find("btn_baseOnFire")->isVisible());
    EXPECT_EQ(audio.music(), "sound/music_world.mp3");

    client.stores().world().setOnFireTime(client.stores().system().getServerTime() + 60);
    audio.playMusic("sound/music_baseOnFire.ogg");
    client.events().dispatch(CityOnFire{});
    client.director().push(std::make_unique<Scene>());
    pilot.wait(61);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_FALSE(scene->find("btn_baseOnFire")->isVisible()) << "a fire that burned out under another screen";
    EXPECT_EQ(audio.music(), "sound/music_world.mp3");
}

} // namespace
} // namespace vz::test
