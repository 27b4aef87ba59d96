/*
 * Drives the map scene of a complete client and checks what the player would see: counters, chat
 * and quest lines, floating texts, popups and the dialogs opened from the map. The fixture fills
 * the stores, puts the scene on the director and waits a frame; the tests then change a store,
 * dispatch an answer or let the pilot tap and press keys, and read the scene's nodes by path or
 * type. An answer is dispatched as an event, so tests that need the matching store change make it
 * themselves first. Several tests cover the map with a plain scene and uncover it, because a
 * covered scene repaints from the stores on its return.
 */
#include "view/world/SceneWorld.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "model/QuestCredit.h"
#include "protocol/CageMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/ProfileMessages.h"
#include "protocol/WorldMessages.h"
#include "view/ScreenStage.h"
#include "view/base/Client.h"
#include "view/building/NodeUpgrade.h"
#include "view/chart/PopupCoordinate.h"
#include "view/effect/Fly.h"
#include "view/effect/PopupLevelUp.h"
#include "view/goods/SceneResource.h"
#include "view/mission/SceneMissionDetail.h"
#include "view/world/GroundLayer.h"
#include "view/world/Indicator.h"
#include "view/world/World.h"

namespace vz::test {
namespace {

/// The world scene of a whole client, with the own castle at (400, 300), on a window of a tall phone.
struct SceneWorldTest : testing::Test {
    static constexpr Size WINDOW{640, 1136};

    // The stores are filled before the scene is made, so that its first paint already has the
    // lord's record and the castle's tile. The numbers given here are the starting point for the
    // sums in the tests, such as 48200 food and 126000 stone.
    SceneWorldTest() {
        client.stores().user().setData(UserRecord{
            .head = 3, .lv = 7, .power = 1234567, .gold = 2500, .food = 48200, .stone = 126000, .water = 1500});
        client.stores().world().setCastle(WorldObject{.x = 400, .y = 300});
        scene = &client.director().replace(std::make_unique<SceneWorld>(client));
        pilot.wait(Pilot::FRAME);
    }
    // Runs after each test of the fixture, so a test whose own expectations hold still fails if
    // something was logged as an error on the way. The messages are printed with the failure.
    void TearDown() override { EXPECT_EQ(log.errors().size(), 0u) << testing::PrintToString(log.errors()); }

    // The order of these members matters: they are built from the top down, the client's
    // initialiser uses the log and the folder, and the pilot's uses the client's engine. They are
    // destroyed the other way round, so the log and the folder outlive the client.
    ScratchFolder folder;
    Log log;
    Client client{log, ScreenStage::start(log, folder, WINDOW), {}, nullptr};
    Pilot pilot{client.engine(), {}};
    // Not owned here: the director holds the scene. A test that replaces the scene must not go on
    // using this pointer, since it is not updated.
    SceneWorld* scene = nullptr;

    /// An answer as the request layer hands it on, once the push handler has applied it.
    template <class Answer>
    void answer(const Answer& body) {
        // The record points at the caller's body, so it is valid for the length of the dispatch
        // and no longer. Listeners are chosen by the type of Answer, which is why tests name the
        // exact answer type even when it is empty.
        const Received received{&body, nullptr};
        client.events().dispatch(typeid(Answer), &received);
    }

    /// The lines of the floating texts on the scene, from the first made.
    [[nodiscard]] std::vector<std::string> floats() const {
        // Looks two levels deep: direct children of the scene that are Fly, then their direct
        // labels. One floating text can therefore give several lines, and the order is that of the
        // scene's child list, on which the expected lists rely.
        std::vector<std::string> lines;
        for (const auto& child : scene->children()) {
            if (dynamic_cast<const Fly*>(child.get()) == nullptr) continue;
            for (const auto& part : child->children()) {
                if (const auto* label = dynamic_cast<const Label*>(part.get())) lines.push_back(label->text());
            }
        }
        return lines;
    }

    template <class T>
    [[nodiscard]] std::vector<const T*> childrenOf() const {
        // Direct children only, and types derived from T count too. The pointers are borrowed from
        // the scene, so read them before waiting for something to be removed.
        std::vector<const T*> found;
        for (const auto& child : scene->children()) {
            if (const auto* typed = dynamic_cast<const T*>(child.get())) found.push_back(typed);
        }
        return found;
    }

    [[nodiscard]] std::string text(std::string_view path) const {
        // A path that leads nowhere and a node that is no text box both give "(none)", so a wrong
        // path shows up as a readable mismatch instead of a crash.
        const auto* found = dynamic_cast<const TextBox*>(scene->find(path));
        return found ? found->text() : "(none)";
    }
};

// The count of ground pieces follows from the window: 1136 / 128 / 0.6 / 2 is about 7.4, rounded
// up to 8, plus 2 gives d = 10, and a square of 2 * 10 + 1 = 21 a side holds 441.
TEST_F(SceneWorldTest, OpensOnTheOwnCastleAtTheDefaultZoom) {
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_EQ(scene->scrollView().zoom(), world::DEFAULT_SCALE);
    EXPECT_FALSE(scene->indicator().isVisible());
    // The ground covers the window at the smallest zoom: d = ceil(1136 / 128 / 0.6 / 2) + 2.
    EXPECT_EQ(scene->world().ground().children().size(), 441u);

    // Twenty tiles off the castle is far enough for the indicator to appear. Tapping it brings the
    // view back to the castle, which hides it again.
    scene->jumpTo(420, 300);
    EXPECT_TRUE(scene->indicator().isVisible());
    pilot.tap(scene->indicator().worldBox().center());
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
    EXPECT_FALSE(scene->indicator().isVisible());
}

TEST_F(SceneWorldTest, IsTheClientsMapUntilTheNextWorldSceneTakesItsPlace) {
    // The map is registered with the client by the scene itself. When two world scenes overlap,
    // the end of the older one must leave the newer one's registration alone; when the last one
    // goes, the client must be left with null and not with a dangling pointer.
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
    // Children are counted instead of looking for a certain dialog: the first press must add
    // exactly one, and the second must take it away again while the map stays the running scene.
    const std::size_t before = scene->children().size();
    pilot.press(Key::back);
    EXPECT_EQ(scene->children().size(), before + 1);
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(scene->children().size(), before);
    EXPECT_EQ(client.director().runningScene(), scene);
}

TEST_F(SceneWorldTest, TheHeadsUpDisplayShowsTheStoresAndFollowsTheirChanges) {
    // Food and stone are shortened to thousands with one decimal, kept even when it is zero
    // (126000 gives "126.0K"), while gold, power and water are written out with commas. The form
    // depends on the counter and not on the size: 1500 water is "1,500", yet 1200 food below is
    // "1.2K".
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

    // No frame is waited for: the counter must follow the store within the call.
    client.stores().user().updateFood(1200);
    EXPECT_EQ(text("txt_liangNum"), "1.2K");
    // The view may stand between tiles; the line shows the nearest whole one, so 420.4 gives 420
    // and 290.6 gives 291.
    scene->jumpTo(420.4, 290.6);
    EXPECT_EQ(text("txt_zuobiao"), "X:420 Y:291");
}

TEST_F(SceneWorldTest, AnUpgradedMainBuildingRaisesTheLordsCastleLevel) {
    BuildingProxy& buildings = client.stores().building();
    // Both records use slot 4, so the second replaces level 5 with level 6. Only the building
    // store is written, and the level is read from the user store, so the test proves that the one
    // reaches the other.
    buildings.setData({BuildingRecord{.pos = 4, .bid = BuildingProxy::MAIN_BUILDING, .lv = 5}});
    buildings.updateBuilding(BuildingRecord{.pos = 4, .bid = BuildingProxy::MAIN_BUILDING, .lv = 6});
    EXPECT_EQ(client.stores().user().getCastleLevel(), 6);
}

TEST_F(SceneWorldTest, ShowingTheMapAgainRepaintsWhatChangedUnderAnotherScreen) {
    // Three stores change while the map is covered: gold, the lord's record and the unread mail.
    // The old gold must still be on the label before the pop, or the repaint on return would not
    // be what the later checks prove.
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
    // The repaint writes the plain number, without the comma that the mail answer's own path puts
    // in. The next test sees both forms for one total.
    EXPECT_EQ(text("txt_unreadNum"), "1200");
}

TEST_F(SceneWorldTest, TheMailAndLastChatAnswersPaintTheBadgeAndTheLineUntilTheNextRepaint) {
    // The badge shows the sum over the kinds of mail: 1000 + 234 = 1,234.
    answer(GetUnreadMail::Answer{{{.type = 1, .num = 1000}, {.type = 2, .num = 234}}});
    EXPECT_TRUE(scene->find("img_unread")->isVisible());
    EXPECT_EQ(text("txt_unreadNum"), "1,234");

    ChatMessage line;
    line.nick = "Saltmarsh";
    line.content = "Pepper sells well in the north.";
    answer(GetWorldLastChat::Answer{line});
    EXPECT_EQ(text("txt_worldChatName"), "Saltmarsh");
    EXPECT_EQ(text("txt_worldChat"), "Pepper sells well in the north.");
    // An answer without a line must not blank the bar, so the name from the answer before it
    // stays.
    answer(GetWorldLastChat::Answer{});
    EXPECT_EQ(text("txt_worldChatName"), "Saltmarsh");

    // A line pushed on the alliance channel while the map is shown takes the bar at once.
    ChatMessage pushed;
    pushed.nick = "Brine";
    pushed.content = "Meet at the reef.";
    client.stores().chat().addAllianceChat(pushed);
    EXPECT_EQ(text("txt_worldChatName"), "Brine");
    EXPECT_EQ(text("txt_worldChat"), "Meet at the reef.");

    // Covering and uncovering the map forces the repaint: the badge keeps its total but loses its
    // comma, and the chat bar is filled from the chat store.
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_unreadNum"), "1234");
    EXPECT_EQ(text("txt_worldChat"), "Meet at the reef.") << "the store's last line, not the answer's";
    // An empty list adds up to zero, which hides the badge instead of showing a 0.
    answer(GetUnreadMail::Answer{});
    EXPECT_FALSE(scene->find("img_unread")->isVisible());
}

TEST_F(SceneWorldTest, TheQuestLineShowsAWaitingRewardBeforeTheMainQuestAndATapGoesToTheMainQuest) {
    EXPECT_EQ(text("txt_missionTip"), "");
    // The true result tells that the button took the tap, not that something opened.
    EXPECT_TRUE(pilot.tap("btn_worldMission")) << "nothing to claim or go to before the slots came";
    client.stores().building().setData({{.pos = 4, .bid = 1, .lv = 1}});

    // Main quest 1020 upgrades the citadel to level 2; side quest 1160 asks for 4 buildings at level 3.
    TaskSlots slots{.task = {1020, 0, 1160, 0, 0}, .status = {0, 0, 0, 0, 0}};
    // The store is set before the answer is dispatched, in the order the client itself would
    // follow; the dispatch alone would not fill the store.
    client.stores().mission().setData(slots);
    answer(GetTasks::Answer{slots});
    EXPECT_EQ(text("txt_missionTip"), "Upgrade the Citadel to Lv.2");
    EXPECT_FALSE(scene->find("img_finish")->isVisible());
    EXPECT_TRUE(pilot.tap("btn_worldMission"));
    pilot.wait(Pilot::FRAME);
    EXPECT_NE(dynamic_cast<NodeUpgrade*>(scene->children().back().get()), nullptr) << "the citadel's upgrade sheet";

    // An update names just what changed: the empty entries leave slots 0 and 1 as they were, and
    // slot 2, quest 1160, gets status 1, a reward waiting. That quest then takes the line from
    // main quest 1020.
    const TaskSlots ready{.status = {std::nullopt, std::nullopt, 1}};
    client.stores().mission().updateData(ready);
    answer(TasksUpdated{ready});
    EXPECT_EQ(text("txt_missionTip"), "Reach Lv.3 in 4 buildings (Complete)");
    EXPECT_TRUE(scene->find("img_finish")->isVisible());
    // The repaint on return joins "(Complete)" to the text without a space, while the update above
    // puts one in, so the two expected strings differ on purpose.
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_missionTip"), "Reach Lv.3 in 4 buildings(Complete)");
}

TEST_F(SceneWorldTest, AMainQuestWithNoBuildingToGoToOpensItsDetail) {
    // Main quest 1020 upgrades the citadel, which this castle lacks.
    const TaskSlots slots{.task = {1020, 0, 0, 0, 0}, .status = {0, 0, 0, 0, 0}};
    // No building is set in this test, so the tap cannot open an upgrade sheet. The detail is a
    // scene of its own, hence the look at the running scene and not at the map's children.
    client.stores().mission().setData(slots);
    answer(GetTasks::Answer{slots});
    EXPECT_TRUE(pilot.tap("btn_worldMission"));
    pilot.wait(Pilot::FRAME);
    EXPECT_NE(dynamic_cast<SceneMissionDetail*>(client.director().runningScene()), nullptr);
}

TEST_F(SceneWorldTest, AFireShowsItsButtonUntilItsTimeHasPassedEvenUnderAnotherScreen) {
    Audio& audio = client.engine().audio();
    const std::int64_t now = 1'800'000'000;
    client.stores().system().start(now);
    // The fire lasts until this server time, 30 s after the clock's start. The burning music is
    // started by hand, so that the later checks can see the scene put the world music back.
    client.stores().world().setOnFireTime(now + 30);
    audio.playMusic("sound/music_baseOnFire.ogg");
    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(scene->find("btn_baseOnFire")->isVisible()) << "a fire begun under another screen";

    // One second more than the fire had left, with the map on show: the scene must notice the end
    // by itself, without an event.
    pilot.wait(31);
    EXPECT_FALSE(scene->find("btn_baseOnFire")->isVisible());
    EXPECT_EQ(audio.music(), "sound/music_world.mp3");

    // Counted from the server clock as it is now, since the waits above have moved it past the
    // first time. The second fire is announced by an event while the map is shown, then 61 s pass
    // under another screen, so its end can be noticed only on return.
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

TEST_F(SceneWorldTest, AResourceChangeFloatsFromItsCounterAndGoldChangesWithout) {
    // The floating text is the difference to the old amount: 125500 - 126000 gives "-500" and
    // 48500 - 48200 gives "+300". The gold change between them must add no line.
    client.stores().user().updateStone(126000 - 500);
    client.stores().user().updateGold(9000);
    client.stores().user().updateFood(48200 + 300);
    EXPECT_EQ(floats(), (std::vector<std::string>{"-500", "+300"}));
    pilot.wait(1);
    const Rect stone = scene->find("txt_shiNum")->worldBox();
    const Vec2 floated = childrenOf<Fly>().front()->position();
    // The text starts 20 right of the counter and 20 below it and climbs 20 in about two seconds,
    // so after one second it is 10 below. The first Fly is the stone's, as stone changed first.
    EXPECT_NEAR(floated.x, stone.x + 20, 1);
    EXPECT_NEAR(floated.y, stone.y - 20 + 10, 1) << "halfway up from under the stone counter";
    EXPECT_EQ(text("txt_zuanshiNum"), "9,000");
    pilot.wait(2.1);
    EXPECT_TRUE(floats().empty()) << "a floating text goes by itself";
}

TEST_F(SceneWorldTest, AHarvestAddsEveryGainAndFloatsTheLastAndATheftItsEnergy) {
    const WorldObject cage{.oid = world::OBJECT_CAGE, .x = 404, .y = 302, .size = 2, .uid = 1};
    // The stone goes from 126000 to 126120. The same gain is shown twice, once by the counter that
    // changed and once over the cage.
    answer(GainFish::Answer{{.cage = cage, .gained = {.stone = 120}}});
    EXPECT_EQ(client.stores().user().getStone(), 126120);
    EXPECT_EQ(floats(), (std::vector<std::string>{"+120", "+120"})) << "the counter's and the cage's";
    pilot.wait(2.1);

    // Each gain floats from its counter, but the cage shows just the last one, 80 metal. The
    // energy in the answer is what is left, so the store holds 18 while the text tells the loss of
    // 2.
    answer(StealFish::Answer{{.cage = cage, .gained = {.food = 10, .metal = 80}, .energy = 18}});
    EXPECT_EQ(client.stores().user().getFood(), 48210);
    EXPECT_EQ(client.stores().user().getEnergy(), 18);
    EXPECT_EQ(floats(), (std::vector<std::string>{"+10", "+80", "+80", "-2 Energy"}));
    EXPECT_NE(client.stores().world().getObject(405, 303), nullptr) << "the cage's record is kept";
    pilot.wait(2.1);

    answer(StealFish::Answer{{.cage = cage}});
    EXPECT_TRUE(floats().empty()) << "nothing gained, nothing shown";
}

TEST_F(SceneWorldTest, ARelocationMovesTheCastleAndKeepsTheView) {
    const WorldObject moved{.oid = world::OBJECT_CASTLE, .x = 410, .y = 305, .size = 3, .uid = 1};
    // Puts a castle record on the old tiles, so that the null found there afterwards tells of a
    // removal. The gold in the answer is the new balance and not the price: the store goes from
    // 2500 to 500. The castle is three tiles wide, so (411, 306) is its middle.
    client.stores().world().addObject(WorldObject{.oid = world::OBJECT_CASTLE, .x = 400, .y = 300, .size = 3});
    answer(TeleportByGold::Answer{.gold = 500, .castle = moved});
    EXPECT_EQ(client.stores().user().getGold(), 500);
    EXPECT_EQ(client.stores().world().getCoordinate(), (world::Tile{410, 305}));
    EXPECT_EQ(client.stores().world().getObject(400, 300), nullptr);
    EXPECT_NE(client.stores().world().getObject(411, 306), nullptr);
    EXPECT_EQ(scene->world().getTile(), (world::Tile{400, 300}));
}

TEST_F(SceneWorldTest, AQuestRewardPopsUpItsEntriesInARowAndFliesThemToTheirCounters) {
    // Side quest 1020 pays 100 experience, 4000 food and 4000 stone.
    TaskSlots slots{.task = {1010, 1020, 0, 0, 0}, .status = {0, 1, 0, 0, 0}};
    client.stores().mission().setData(slots);
    answer(GetTasks::Answer{slots});
    const std::size_t before = scene->children().size();
    // The claim comes first, as in play, then the credit to the stores and at last the answer that
    // starts the show. Slot 1 holds quest 1020 with its reward waiting.
    ASSERT_TRUE(client.stores().mission().claim(1));
    const GetTaskReward::Answer reward{.exp = 150, .lv = 7, .task = {.task = {1010, 1060}, .status = {0, 0}}};
    creditQuestReward(client.stores(), reward);
    answer(reward);

    std::vector<double> xs;
    // Other layouts may hang on the scene too; a popup of the reward is told by its number field.
    // Experience, food and stone make three, 128 apart.
    for (const auto* popup : childrenOf<LayoutRoot>()) {
        if (popup->find("txt_num") != nullptr) xs.push_back(popup->position().x);
    }
    EXPECT_EQ(xs, (std::vector<double>{128, 256, 384}));
    EXPECT_EQ(client.stores().user().getFood(), 52200);
    EXPECT_EQ(text("txt_missionTip"), "Build 1 Storehouse") << "the hint moved on";

    // At 1.2 s the flight is still on; 3 s later the child count must be back at its start, so
    // nothing flown may stay behind. The level label must also end at its scale of 0.9.
    pilot.wait(1.2);
    EXPECT_GE(childrenOf<Sprite>().size(), 2U) << "stars and coins on their way";
    pilot.wait(3);
    EXPECT_EQ(scene->children().size(), before) << "everything flown has gone";
    EXPECT_EQ(scene->find("node_header/txt_playerLevel")->scaleX(), 0.9);
}

TEST_F(SceneWorldTest, ALevelUpIsCelebratedOnTheMapAndNotUnderAnotherScreen) {
    answer(UserLevelUp{.user = {.lv = 12}});
    EXPECT_EQ(text("txt_playerLevel"), "Lv.12");
    ASSERT_EQ(childrenOf<PopupLevelUp>().size(), 1U);
    // With the celebration open, the back key closes it and does not ask about leaving. A level
    // reached while the map is covered is not celebrated later, on return.
    pilot.press(Key::back);
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(childrenOf<PopupLevelUp>().empty()) << "the back key closes it at once";

    client.director().push(std::make_unique<Scene>());
    pilot.wait(Pilot::FRAME);
    answer(UserLevelUp{.user = {.lv = 13}});
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(childrenOf<PopupLevelUp>().empty());
}

TEST_F(SceneWorldTest, TheLevelUpCelebrationTakesNoTapForTwoSeconds) {
    // Added straight to the scene, so the two seconds count from here. The tap at 1.9 s is
    // ignored, and the one after a further 0.3 s closes it.
    scene->addChild(PopupLevelUp::create(client.engine(), 12), Z_POPUP);
    pilot.wait(1.9);
    pilot.tap(Vec2{320, 200});
    EXPECT_EQ(childrenOf<PopupLevelUp>().size(), 1U);
    pilot.drag({320, 200}, {320, 400});
    pilot.wait(0.3);
    EXPECT_EQ(childrenOf<PopupLevelUp>().size(), 1U) << "a drag does not close it";
    pilot.tap(Vec2{320, 200});
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(childrenOf<PopupLevelUp>().empty());
}

TEST_F(SceneWorldTest, EachResourceCounterOpensThePacksOfItsResource) {
    // Where a path goes on to a button, that button takes the tap; the other two counters are
    // tapped on their panel.
    const std::pair<const char*, SceneResource::Tab> counters[] = {{"panel_liang", SceneResource::food},
                                                                   {"panel_shi/btn_shi", SceneResource::stone},
                                                                   {"panel_kuang", SceneResource::metal},
                                                                   {"panel_you/btn_you", SceneResource::oil}};
    for (const auto& [counter, tab] : counters) {
        ASSERT_TRUE(pilot.tap(counter)) << counter;
        pilot.wait(Pilot::FRAME);
        auto* packs = dynamic_cast<SceneResource*>(client.director().runningScene());
        ASSERT_NE(packs, nullptr) << counter;
        EXPECT_EQ(packs->tab(), tab);
        // The packs must be closed and a frame passed before the next round, because the next
        // counter is on the map and the pilot taps what is running.
        packs->close();
        pilot.wait(Pilot::FRAME);
    }
}

TEST(PopupCoordinate, ATypedCoordinateIsCutToAWholeNumberOnTheSea) {
    // Leading digits are read up to the first other character, so "12." gives 12 and "x7" gives 0.
    // No digits give 0, leading zeros drop out, and what is above 1200 becomes 1200.
    const std::pair<std::string_view, int> typed[] = {{"405", 405}, {"5000", 1200}, {"1200", 1200}, {"-", 0},
                                                      {"12.", 12},  {"", 0},        {"0042", 42},   {"x7", 0}};
    for (const auto& [text, held] : typed) EXPECT_EQ(PopupCoordinate::cutCoordinate(text), held) << text;
}

TEST_F(SceneWorldTest, TheCoordinateButtonOpensTheDialogAtTheCentreAndItsConfirmationGoesThere) {
    scene->jumpTo(420, 310);
    ASSERT_TRUE(pilot.tap("btn_zuobiao"));
    pilot.wait(Pilot::FRAME);
    ASSERT_EQ(childrenOf<PopupCoordinate>().size(), 1U);
    EXPECT_EQ(dynamic_cast<const TextField*>(scene->find("panel/field_x"))->text(), "420");
    ASSERT_TRUE(pilot.tap("panel/field_y"));
    // The cut happens while typing, before the dialog is confirmed. Typing "75" afterwards
    // replaces the field's text; added to the end it would make 120075 and be cut to 1200 again.
    // The x field is left at 420, the view's centre.
    ASSERT_TRUE(pilot.type("5000"));
    EXPECT_EQ(dynamic_cast<const TextField*>(scene->find("panel/field_y"))->text(), "1200");
    ASSERT_TRUE(pilot.type("75"));
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(Pilot::FRAME);
    EXPECT_TRUE(childrenOf<PopupCoordinate>().empty());
    EXPECT_EQ(scene->world().getTile(), (world::Tile{420, 75}));
}

} // namespace
} // namespace vz::test
