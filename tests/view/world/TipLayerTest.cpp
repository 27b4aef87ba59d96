/*
 * Checks the ring menu that opens on a tapped tile of the map: which menu a tile gets, where its
 * icons stand, and what each icon opens or sends. Buildings and map objects come in as JSON, a tap
 * or jump opens the menu, and the tests then compare the menu's key and icons with the frames that
 * reached the server. Reading the sent frames also takes them away, so each check sees those since
 * the last read. Sending takes a moment, which is why a short wait stands before most looks at the
 * server.
 */
#include "MapStage.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextBox.h"
#include "model/Stores.h"
#include "protocol/WorldMessages.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeUpgrade.h"
#include "view/parts/RingIcons.h"
#include "view/world/MarchLayer.h"
#include "view/world/PlaceMarker.h"
#include "view/world/TipMarch.h"
#include "view/world/Troop.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// The own castle at (400, 300): each slot pos stands on tile (400 + pos mod 3, 300 + pos / 3). Slot 0 has troops
/// ready, slot 1 an upgrade of 599 s to go and slot 2 of 600 s, slot 3 a hospital whose healing is over, slot 5 a
/// building of a kind made by a transformation, slot 6 nothing.
constexpr const char* CASTLE_BUILDINGS = R"([
    {"pos": 4, "bid": 1, "lv": 5},
    {"pos": 0, "bid": 3, "lv": 2, "status": 2, "begin_time": 1799999000, "end_time": 1800000000},
    {"pos": 1, "bid": 6, "lv": 3, "status": 1, "begin_time": 1799999000, "end_time": 1800000599},
    {"pos": 2, "bid": 8, "lv": 1, "status": 1, "begin_time": 1799999000, "end_time": 1800000600},
    {"pos": 3, "bid": 7, "lv": 2, "status": 2, "begin_time": 1799999000, "end_time": 1799999990},
    {"pos": 5, "bid": 10, "lv": 1},
    {"pos": 7, "bid": 2, "lv": 1}])";

// The player's own id is 70001, and objects with this uid get the "self" menus. The text is one
// JSON object without a list around it, so a test can add further objects after a comma.
constexpr const char* OWN_CASTLE = R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5})";

// The buildings go to the base class on construction, while the castle they stand in is put on the
// map in SetUp, after the base has set up its own part. Tests that fetch again without the castle
// still have the buildings.
struct TipLayerTest : MapStage {
    TipLayerTest() : MapStage(CASTLE_BUILDINGS) {}

    void SetUp() override {
        MapStage::SetUp();
        fetched(400, 300, 10, OWN_CASTLE);
    }

    // Slots run row by row over the three by three castle: slot 5 is 5 % 3 = 2 to the right and 5
    // / 3 = 1 up in y, tile (402, 301). This opens the menu without waiting for it to grow, so use
    // openFully where an icon is to be tapped.
    void openSlot(int pos) { map().touchTile(400 + pos % 3, 300 + pos / 3); }
    /// Opens the tile's menu in the middle of the window and lets it grow to its size, so that its icons take
    /// taps; what the opening sent is left unread.
    void openFully(int x, int y) {
        world->jumpAndTouch(x, y);
        pilot.wait(RingIcons::OPEN_SECONDS + 0.05);
        (void)server.sent();
    }

    // Null stands both for no open menu and for a menu without this icon. Tests that go on to use
    // the icon rely on it being there.
    Node* icon(const std::string& name) { return menu() ? menu()->find(name) : nullptr; }
    // Needs an open menu; it does not look for one first.
    [[nodiscard]] bool hasStrip() { return menu()->find("txt_coordinate") != nullptr; }
};

TEST_F(TipLayerTest, OwnSlotsOpenTheirBuildingsMenuOrActAtOnce) {
    // An empty sent means that the tap must open the menu named by key. Otherwise the tap must
    // send this one method and open nothing.
    struct Case {
        int pos;
        std::string key;
        std::string sent;
    };
    // The key is made of the building's kind and status, as in castle_self_8_1 for slot 2. The
    // limit for finishing an upgrade with a tap lies between slots 1 and 2: 599 s left sends the
    // completion, 600 s opens the menu. Slot 5 holds kind 10 but gets the menu of kind 6, the kind
    // it was transformed from.
    const std::vector<Case> cases{
        {4, "castle_self_1_0", ""}, {0, "", "Barrack.gain"},      {1, "", "Building.upgradeComplete"},
        {2, "castle_self_8_1", ""}, {3, "castle_self_7_2", ""}, // a hospital that worked is no barracks: no shortcut
        {5, "castle_self_6_0", ""}, {6, "castle_self_empty", ""}, {7, "castle_self_2_0", ""},
    };
    // The cases run on one map without closing menus in between. After slot 4 has opened one, the
    // shortcut of slot 0 must therefore leave no menu behind, not merely open none.
    for (const Case& c : cases) {
        openSlot(c.pos);
        pilot.wait(0.1);
        const auto frames = server.sent();
        if (c.sent.empty()) {
            ASSERT_NE(menu(), nullptr) << c.pos;
            EXPECT_EQ(menu()->key(), c.key);
            EXPECT_EQ(menu()->slot(), c.pos);
            EXPECT_TRUE(frames.empty()) << c.pos;
        } else {
            EXPECT_EQ(menu(), nullptr) << c.pos;
            // Exactly one frame, so a shortcut that sent its request twice would fail here.
            ASSERT_EQ(frames.size(), 1U) << c.pos;
            EXPECT_EQ(frames[0], nlohmann::json::parse(R"({"_method": ")" + c.sent + R"(", "pos": )" +
                                                       std::to_string(c.pos) + "}"));
        }
    }
}

TEST_F(TipLayerTest, IconsStandOnTheUpperHalfOfTheRingWithTheirLabels) {
    // Open sea with three icons. They share the half circle of radius 140 evenly from left to
    // right, at 180, 90 and 0 degrees, which gives (-140, 0), (0, 140) and (140, 0).
    map().touchTile(410, 310);
    ASSERT_THAT(icons(), ElementsAre("icon_move", "icon_occupy", "icon_place"));
    EXPECT_NEAR(icon("icon_move")->position().x, -140, 1e-9);
    EXPECT_NEAR(icon("icon_move")->position().y, 0, 1e-9);
    EXPECT_NEAR(icon("icon_occupy")->position().x, 0, 1e-9);
    EXPECT_NEAR(icon("icon_occupy")->position().y, 140, 1e-9);
    EXPECT_NEAR(icon("icon_place")->position().x, 140, 1e-9);
    // The label is the icon's last child. The menu itself stands on the tapped tile's point, so
    // icon positions are relative to that.
    EXPECT_EQ(dynamic_cast<const Label&>(*icon("icon_move")->children().back()).text(), "Relocate");
    EXPECT_EQ(dynamic_cast<const TextBox&>(*menu()->find("txt_coordinate")).text(), "X:410 Y:310");
    EXPECT_EQ(menu()->position(), map().tilePoint(410, 310));

    // The place is counted from 1. Four icons are 60 degrees apart, so the second stands at 120
    // degrees: 140 * cos 120 = -70 and 140 * sin 120 = 121.24.
    EXPECT_NEAR(RingIcons::position(2, 4).x, -70, 1e-9);
    EXPECT_NEAR(RingIcons::position(2, 4).y, 121.24, 0.01);

    // One icon stands straight above; an empty own slot has neither a name plate nor the strip.
    openSlot(6);
    // A single icon cannot be spread from end to end, so it gets the top of the ring and not the
    // left end.
    ASSERT_THAT(icons(), ElementsAre("icon_build"));
    EXPECT_NEAR(icon("icon_build")->position().x, 0, 1e-9);
    EXPECT_NEAR(icon("icon_build")->position().y, 140, 1e-9);
    EXPECT_FALSE(hasStrip());
    EXPECT_EQ(menu()->children().size(), 3U); // the highlight, the ring and the icon

    openSlot(4);
    EXPECT_THAT(icons(), ElementsAre("icon_mybuff", "icon_upgrade", "icon_buildInfo"));
    EXPECT_FALSE(hasStrip());
    // Reaches the name plate by position: the last child of the menu's last child. A part added to
    // the menu after it would break this lookup, not the plate.
    const auto& plate = dynamic_cast<const Label&>(*menu()->children().back()->children().back());
    EXPECT_EQ(plate.text(), std::string(client.texts().get(client.rules().buildings.find(1)->name)) + " Lv.5");
    EXPECT_EQ(menu()->position(), map().tilePoint(401, 301));
}

TEST_F(TipLayerTest, TheMenuFollowsTheObjectsKindHolderAndState) {
    // This march went to (400, 200) and ended a second ago, so the merchant ship lies at that
    // port. This is what parts the menu of that port from the plain one of the port at (410, 290).
    stores.merchant().setMarch(MerchantMarch{.uid = 70001,
                                             .from_x = 400,
                                             .from_y = 300,
                                             .to_x = 400,
                                             .to_y = 200,
                                             .begin_time = NOW - 100,
                                             .end_time = NOW - 1});
    // One fetch holds a sample for each case. The holder is read from uid: 70001 is the player,
    // 70002 an ally and 9 a stranger. For cages, value 200 gives the normal menu and 50 the broken
    // one; fish with a mid makes the cage occupied, fish without one filled, and neither leaves it
    // empty.
    fetched(400, 300, 30, std::string(OWN_CASTLE) + R"(,
        {"oid": 2001, "x": 410, "y": 300, "size": 3, "uid": 70002, "lv": 4},
        {"oid": 2001, "x": 414, "y": 300, "size": 3, "uid": 9, "lv": 4},
        {"oid": 1001, "x": 420, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 200},
        {"oid": 1001, "x": 421, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 50},
        {"oid": 1001, "x": 422, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 200, "mid": 5,
         "fish": {"fid": 3001}},
        {"oid": 1001, "x": 423, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 50, "fish": {"fid": 3001}},
        {"oid": 1001, "x": 424, "y": 300, "size": 1, "uid": 70002, "lv": 2, "value": 50},
        {"oid": 1001, "x": 425, "y": 300, "size": 1, "uid": 9, "lv": 2, "value": 200},
        {"oid": 1301, "x": 420, "y": 305, "size": 1, "uid": 70001, "mid": 8},
        {"oid": 1301, "x": 421, "y": 305, "size": 1, "uid": 70002, "mid": 9},
        {"oid": 1401, "x": 420, "y": 310, "size": 1, "value": 900},
        {"oid": 1401, "x": 421, "y": 310, "size": 1, "uid": 70001, "mid": 12, "value": 900},
        {"oid": 1402, "x": 422, "y": 310, "size": 1, "uid": 70002, "value": 900},
        {"oid": 1402, "x": 423, "y": 310, "size": 1, "uid": 9, "value": 900},
        {"oid": 2101, "x": 420, "y": 315, "size": 1},
        {"oid": 2201, "x": 400, "y": 200, "size": 2},
        {"oid": 2201, "x": 410, "y": 290, "size": 2})");
    // The last field marks tiles whose menu asks the server something on opening. It is false
    // unless a case says otherwise.
    struct Case {
        world::Tile tile;
        std::string key;
        bool asksGatherSpeed = false;
    };
    // Some taps miss the object's own x and y on purpose, such as (416, 302) for the castle at
    // (414, 300), because a large object must answer on each tile it covers. A stranger's cage has
    // one menu whatever its state, and ruins have an empty key though a menu does open.
    const std::vector<Case> cases{
        {{411, 301}, "castle_ally"},
        {{416, 302}, "castle_other"},
        {{420, 300}, "cage_self_empty_normal"},
        {{421, 300}, "cage_self_empty_broken"},
        {{422, 300}, "cage_self_occupy_normal"},
        {{423, 300}, "cage_self_filled_broken"},
        {{424, 300}, "cage_ally_broken"},
        {{425, 300}, "cage_other"},
        {{420, 305}, "camp_self"},
        {{421, 305}, "camp_ally"},
        {{420, 310}, "resource_empty"},
        {{421, 310}, "resource_self", true},
        {{422, 310}, "resource_ally", true},
        {{423, 310}, "resource_enemy", true},
        {{420, 315}, ""},
        {{401, 201}, "port_anchor"},
        {{410, 290}, "port"},
    };
    // Each touch replaces the menu of the case before. The frames are compared as a whole list, so
    // a menu that should ask nothing fails if it sends something, and a resource point held by
    // someone must ask for its speed exactly once.
    for (const Case& c : cases) {
        map().touchTile(c.tile.x, c.tile.y);
        ASSERT_NE(menu(), nullptr) << c.key;
        EXPECT_EQ(menu()->key(), c.key) << c.tile.x << "," << c.tile.y;
        pilot.wait(0.1);
        const std::vector<std::string> asked = sentMethods();
        EXPECT_EQ(asked,
                  c.asksGatherSpeed ? std::vector<std::string>{"World.getGatherSpeed"} : std::vector<std::string>{})
            << c.key;
    }
    // Ruins have no icons, only the strip that names them.
    map().touchTile(420, 315);
    EXPECT_TRUE(icons().empty());
    EXPECT_EQ(dynamic_cast<const TextBox&>(*menu()->find("txt_yield")).text(), "Ruins");

    // Another lord's castle centres on its middle tile, whichever tile was tapped.
    map().touchTile(416, 302);
    EXPECT_EQ(menu()->position(), map().tilePoint(415, 301));
}

TEST_F(TipLayerTest, AHeldResourcePointKeepsTheLatestGatheringSpeedHeardWhileOpen) {
    fetched(400, 300, 30, R"({"oid": 1401, "x": 421, "y": 310, "size": 1, "uid": 70001, "mid": 12, "value": 900})");
    // Opening the menu of a held point sends the question; the answer comes while the same menu is
    // still open and is kept there. The strip shows 900, the value in the point's record.
    map().touchTile(421, 310);
    answer(R"({"_method": "World.getGatherSpeed", "begin_time": 1799999000, "speed": 2.5})");
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->gatherBeginTime(), 1'799'999'000);
    EXPECT_EQ(menu()->gatherSpeed(), 2.5);
    EXPECT_EQ(dynamic_cast<const TextBox&>(*menu()->find("txt_yield")).text(), "900");
}

TEST_F(TipLayerTest, BuildingIconsOpenTheirSheetsOnTheSceneAndCloseTheMenu) {
    // Slot 7 by the same sum as in openSlot: 7 % 3 = 1 and 7 / 3 = 2, tile (401, 302).
    openFully(400 + 7 % 3, 300 + 7 / 3);
    pilot.tap(icon("icon_xunlian")->worldBox().center());
    EXPECT_EQ(menu(), nullptr);
    // The sheet is looked for on the scene, since the tap closes the menu and a sheet hung on the
    // menu would go with it.
    const Node* sheet = nullptr;
    for (const auto& child : world->children()) {
        if (dynamic_cast<const NodeTrain*>(child.get())) sheet = child.get();
    }
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->zOrder(), 3);
    // Takes the sheet away so that it cannot cover the castle when the next menu is opened and
    // tapped. The cast is needed because the search keeps a pointer to const.
    const_cast<Node*>(sheet)->removeFromParent();

    openFully(401, 301);
    pilot.tap(icon("icon_upgrade")->worldBox().center());
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(world->children(),
                                    [](const auto& child) { return dynamic_cast<const NodeUpgrade*>(child.get()); }));
}

TEST_F(TipLayerTest, RelocatingFromOpenSeaPutsTheMarkerOnTheTappedTile) {
    // The menu is closed by the tap, so the marker has to take its tile from the menu before that.
    // It has nine children, as many as a castle of size 3 has tiles.
    openFully(398, 297);
    pilot.tap(icon("icon_move")->worldBox().center());
    EXPECT_EQ(menu(), nullptr);
    const auto marker = std::ranges::find_if(
        map().children(), [](const auto& child) { return dynamic_cast<const PlaceMarker*>(child.get()) != nullptr; });
    ASSERT_NE(marker, map().children().end());
    EXPECT_EQ(dynamic_cast<const PlaceMarker&>(**marker).tile(), (world::Tile{398, 297}));
    EXPECT_EQ((*marker)->children().size(), 9U);
}

TEST_F(TipLayerTest, AnIconWithoutAnActionIsGreyAndLeavesTheMenuOpen) {
    // An ally's cage at value 50, the broken state, whose menu offers a repair icon.
    fetched(400, 300, 30, R"({"oid": 1001, "x": 424, "y": 300, "size": 1, "uid": 70002, "lv": 2, "value": 50})");
    openFully(424, 300);
    // Kept to compare by address: the menu must be the very same one after the tap, not one that
    // was closed and opened again.
    TipLayer* open = menu();
    ASSERT_THAT(icons(), ElementsAre("icon_info", "icon_repair"));
    EXPECT_NE(icon("icon_repair")->color(), WHITE);
    pilot.tap(icon("icon_repair")->worldBox().center());
    EXPECT_EQ(menu(), open);
    EXPECT_TRUE(sentMethods().empty());
}

TEST_F(TipLayerTest, EachMarchIconSendsTheFleetOfItsKindToItsTarget) {
    // A target of each kind: a resource point held by nobody (uid 0), one held by another lord, a
    // camp and a castle. The first case below needs no object, being open sea.
    fetched(400, 300, 30, R"({"oid": 1401, "x": 410, "y": 306, "size": 1, "uid": 0, "lv": 1, "value": 900},
        {"oid": 1402, "x": 412, "y": 306, "size": 1, "uid": 70009, "mid": 30, "lv": 1, "value": 900},
        {"oid": 1301, "x": 414, "y": 306, "size": 1, "uid": 70009, "mid": 31},
        {"oid": 2001, "x": 416, "y": 304, "size": 3, "uid": 70009, "lv": 4})");
    struct Case {
        world::Tile tapped;
        const char* icon;
        const char* sent;
    };
    // The type in the frame follows the target: 5 for open sea, 10 for a free resource point, 11
    // for a held one, 9 for a camp and 7 for a castle. The castle is tapped on (418, 305), but the
    // fleet must be sent to (416, 304), the tile in the castle's record.
    const Case cases[] = {
        {{408, 306}, "icon_occupy", R"({"_method": "March.go", "type": 5, "x": 408, "y": 306, "army": {"8001": 10}})"},
        {{410, 306}, "icon_occupy", R"({"_method": "March.go", "type": 10, "x": 410, "y": 306, "army": {"8001": 10}})"},
        {{412, 306}, "icon_attack", R"({"_method": "March.go", "type": 11, "x": 412, "y": 306, "army": {"8001": 10}})"},
        {{414, 306}, "icon_attack", R"({"_method": "March.go", "type": 9, "x": 414, "y": 306, "army": {"8001": 10}})"},
        {{418, 305}, "icon_attack", R"({"_method": "March.go", "type": 7, "x": 416, "y": 304, "army": {"8001": 10}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon + std::string(" on ") + std::to_string(c.tapped.x));
        // The ten troops are set anew in each round, so that a fleet sent in the round before
        // cannot leave this one without troops.
        stores.arms().setData({ArmyEntry{.aid = 8001, .num = 10}}, {});
        openFully(c.tapped.x, c.tapped.y);
        ASSERT_NE(icon(c.icon), nullptr);
        pilot.tap(icon(c.icon)->worldBox().center());
        // Gives the change to the march screen time to finish. The assertions that follow stop the
        // test if the map is still running, since the next line looks for the button on the new
        // screen.
        pilot.wait(0.5);
        Scene* march = client.director().runningScene();
        ASSERT_NE(march, world);
        // The screen opens with the troops chosen.
        ASSERT_NE(march->find("btn_go"), nullptr);
        pilot.tap(march->find("btn_go")->worldBox().center());
        pilot.wait(0.1);
        // Looks for the march among the frames and allows others beside it, unlike the tests that
        // demand an exact list.
        EXPECT_THAT(server.sent(), testing::Contains(nlohmann::json::parse(c.sent)));
        // The fleet sails, and the screen goes back to the map.
        answer(R"({"_method": "March.go"})");
        pilot.wait(0.5);
        // The next round opens its menu on the map, so going on from another screen would be
        // pointless.
        ASSERT_EQ(client.director().runningScene(), world);
    }
}

TEST_F(TipLayerTest, ReturningFromACampTakesItOffTheMapBeforeTheServerAnswers) {
    fetched(400, 300, 30, R"({"oid": 1301, "x": 405, "y": 306, "size": 1, "uid": 70001, "mid": 8},
        {"oid": 1401, "x": 406, "y": 306, "size": 1, "uid": 70001, "mid": 12, "value": 900})");
    openFully(405, 306);
    pilot.tap(icon("icon_return")->worldBox().center());
    EXPECT_EQ(menu(), nullptr);
    // Read before the wait, while no answer has been given: the camp must already be gone from the
    // store.
    EXPECT_EQ(stores.world().getObject(405, 306), nullptr);
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(),
                ElementsAre(nlohmann::json::parse(R"({"_method": "March.campBack", "x": 405, "y": 306})")));

    // From a resource point the fleet is called home by its march, and the point shows free at once.
    openFully(406, 306);
    pilot.tap(icon("icon_return")->worldBox().center());
    // Unlike the camp, the point stays on the map and merely loses its holder. Its frame carries
    // the march id 12 from the record's mid, where the camp's frame carried the tile.
    EXPECT_EQ(stores.world().getObject(406, 306)->uid, 0);
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(), ElementsAre(nlohmann::json::parse(R"({"_method": "March.gatherBack", "id": 12})")));
}

TEST_F(TipLayerTest, AnOwnCageIsRecalledOnlyOnceThePlayerConfirms) {
    fetched(400, 300, 30, R"({"oid": 1001, "x": 405, "y": 306, "size": 1, "uid": 70001, "lv": 1, "value": 100})");
    openFully(405, 306);
    ASSERT_THAT(icons(), ElementsAre("icon_info", "icon_breed", "icon_recall"));
    pilot.tap(icon("icon_recall")->worldBox().center());
    EXPECT_EQ(menu(), nullptr);
    // The recall icon closes the menu and puts a question up first. Cancelling must send nothing,
    // and the wait gives a wrongly sent frame time to arrive.
    ASSERT_TRUE(pilot.tap("btn_cancel"));
    pilot.wait(0.1);
    EXPECT_TRUE(sentMethods().empty());

    // The menu went with the first tap, so it has to be opened again to reach the question a
    // second time.
    openFully(405, 306);
    pilot.tap(icon("icon_recall")->worldBox().center());
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(),
                ElementsAre(nlohmann::json::parse(R"({"_method": "Cage.recycle", "x": 405, "y": 306})")));
}

TEST_F(TipLayerTest, InfoAsksForAStrangersLordAndForTheTroopsOfAnOwnCampOrFleet) {
    fetched(400, 300, 30, R"({"oid": 1001, "x": 405, "y": 306, "size": 1, "uid": 9, "lv": 1},
        {"oid": 1301, "x": 406, "y": 306, "size": 1, "uid": 70001, "mid": 8})");
    openFully(405, 306);
    // One icon, two questions: for another lord's object it asks about the lord by uid, 9 here,
    // and for an own camp about the troops by the march id, 8.
    pilot.tap(icon("icon_info")->worldBox().center());
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(), ElementsAre(nlohmann::json::parse(R"({"_method": "User.getInfo", "uid": 9})")));

    openFully(406, 306);
    pilot.tap(icon("icon_info")->worldBox().center());
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(), ElementsAre(nlohmann::json::parse(R"({"_method": "March.getArmy", "id": 8})")));

    map().addMarch(MarchRecord{.id = 31,
                               .uid = 70001,
                               .type = 5,
                               .action = 1,
                               .from_x = 400,
                               .from_y = 300,
                               .to_x = 420,
                               .to_y = 320,
                               .size = 1,
                               .begin_time = NOW,
                               .end_time = NOW + 600});
    // A fleet is looked up by its march id written as text, so 31 becomes "31". Its menu hangs on
    // the ship and not on a tile, and therefore is read through tip() instead of menu().
    world->addTroopTip("31");
    pilot.wait(RingIcons::OPEN_SECONDS + 0.05);
    Troop& ship = *map().marches()->getTroop("31");
    ASSERT_NE(ship.tip(), nullptr);
    pilot.tap(ship.tip()->find("icon_info")->worldBox().center());
    pilot.wait(0.1);
    EXPECT_THAT(server.sent(), ElementsAre(nlohmann::json::parse(R"({"_method": "March.getArmy", "id": 31})")));
    EXPECT_EQ(ship.tip(), nullptr);

    // The troop list opens on the answer and not on the tap, by which time the ship's menu is
    // already closed.
    answer(R"({"_method": "March.getArmy", "army": [{"aid": 8001, "num": 120}, {"aid": 8002, "num": 30}]})");
    EXPECT_NE(pilot.find("troopInfo"), nullptr) << "the troop list";
}

TEST_F(TipLayerTest, TheStripGoesAboveTheRingWhereTheDisplaysFootWouldHideIt) {
    // Climbs from the coordinate text to the part that hangs directly on the menu, so that the box
    // is that of the whole strip and not just of one line. Call it with a strip present, as the
    // check of hasStrip in the loop makes sure.
    const auto stripBox = [this] {
        Node* part = menu()->find("txt_coordinate");
        while (part->parent() != menu()) part = part->parent();
        return part->worldBox();
    };
    const std::vector<std::string> bars{"btn_worldMission", "btn_zuobiao", "btn_worldChatBg"};
    // One height where the strip fits below the ring and one so low that the bars at the foot
    // would cover it. The tile is worked out from the window point, so the menu opens near that
    // height.
    for (const double height : {568.0, 330.0}) {
        const world::Tile tile = map().tileAt({100, height});
        map().touchTile(tile.x, tile.y);
        pilot.wait(RingIcons::OPEN_SECONDS + 0.05);
        ASSERT_TRUE(menu() && hasStrip()) << height;
        const Rect strip = stripBox();
        for (const std::string& bar : bars) EXPECT_FALSE(strip.intersects(pilot.find(bar)->worldBox())) << bar;
        // The menu's position is in the map's own coordinates and the strip's box in the world's,
        // so it is converted before the two are compared. At 568 the strip must not be above the
        // centre; at 330 it must be.
        const double ringCentre = map().toWorld(menu()->position()).y;
        EXPECT_EQ(strip.y > ringCentre, height < 568) << "below the ring unless the foot would hide it";
    }
}

} // namespace
} // namespace vz::test
