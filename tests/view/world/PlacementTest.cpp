/*
 * Plays out the placing overlays of the world scene: relocating the castle, laying a cage and
 * building on a castle slot, and then the server's answers about cages. A test opens an overlay
 * through the scene, lets it settle, taps or drags as a player would, and compares the orders that
 * reached the server. The marker's red cells show which tiles are blocked. The second fixture lays
 * cages round the castle and feeds in server messages to see which cages pulse and how the stores
 * change. Both fixtures share one linked client whose director owns the scene.
 */
#include "WorldStage.h"

#include "engine/input/Key.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBox.h"
#include "view/world/ObjectLayer.h"
#include "view/world/PlaceMarker.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// The world scene of a linked client, with the own castle at (400, 300) and the sea round it empty.
struct Placement : WorldStage {
    // The hook and the link come before the scene, and the castle is fetched only after the scene
    // has run a frame. The frames sent so far are then read and dropped, so that the tests see
    // their own orders alone.
    Placement() {
        client.setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
        link();
        world = &client.director().replace(std::make_unique<SceneWorld>(client));
        pilot.wait(Pilot::FRAME);
        fetched(400, 300, 20, R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5})");
        (void)server.sent();
    }

    /// The commands sent since the last look, less the map's own fetches.
    std::vector<nlohmann::json> orders() {
        // Reading uses the frames up, so a second call returns only what was sent in between. The
        // map's fetches depend on where it moves and would upset the exact comparisons.
        std::vector<nlohmann::json> found;
        for (auto& frame : server.sent()) {
            if (frame["_method"] != "World.getObjects") found.push_back(std::move(frame));
        }
        return found;
    }

    /// The marker's cells that are red, as (tag) numbers.
    std::vector<int> redCells() {
        // Empty both when no cell is red and when there is no marker at all, so the tests also use
        // it to see that a marker is gone.
        std::vector<int> red;
        for (const auto& child : world->world().children()) {
            const auto* marker = dynamic_cast<const PlaceMarker*>(child.get());
            if (!marker) continue;
            for (const auto& cell : marker->children()) {
                if (cell->color() == Color3{255, 0, 0}) red.push_back(cell->tag());
            }
        }
        return red;
    }

    // Call it after opening an overlay or picking from a list, and before the next tap or
    // measurement.
    void settle() { pilot.wait(0.5); }

    /// A message from the server, heard within a few frames.
    void hear(const std::string& json) {
        server.send(json);
        pilot.wait(0.1);
    }

    // Runs a frame after each phase, so that began, moved and ended are handled one by one. Touch
    // number 0 throughout makes them one finger.
    void finger(input::Touch::Phase phase, Vec2 point) {
        client.engine().feed(input::Touch{phase, 0, point});
        pilot.wait(Pilot::FRAME);
    }

    /// The widget of the path; the pilot finds the topmost node of it, which may be a part of the widget.
    template <class T>
    T& widget(std::string_view path) {
        // Climbs from the node found to the nearest ancestor of type T. With none it throws,
        // naming the path, so a test stops with a clear message. The reference lasts only as long
        // as the widget stays on screen.
        Node* node = pilot.find(path);
        while (node && !dynamic_cast<T*>(node)) node = node->parent();
        if (!node) throw std::runtime_error("no " + std::string(path));
        return dynamic_cast<T&>(*node);
    }
    Button& confirmButton() { return widget<Button>("btn_confirm"); }

    // The director owns the scene; this pointer is good while that scene is the one shown.
    SceneWorld* world = nullptr;
    std::vector<std::string> toasts;
};

TEST_F(Placement, ARelocationConfirmedWhereItStartedSendsTheAnchorAndPaysAsTheBagSaidAtTheStart) {
    stores.goods().setData({{2079, 3}});
    world->teleport(100, 200);
    settle();
    // Emptying the bag after the overlay opened must not change the way of paying: the order is
    // still the one by item. Only the next relocation, begun with an empty bag, is paid in gold.
    stores.goods().setData({});
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    // The call names the middle tile of the 3 by 3 castle, the order its anchor, one less on both
    // axes: (100, 200) is sent as (99, 199).
    EXPECT_EQ(orders(), (std::vector<nlohmann::json>{{{"_method", "World.teleportByProps"}, {"x", 99}, {"y", 199}}}));
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
    EXPECT_THAT(redCells(), testing::IsEmpty()) << "the marker went with the overlay";

    world->teleport(100, 200);
    settle();
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(orders(), (std::vector<nlohmann::json>{{{"_method", "World.teleportByGold"}, {"x", 99}, {"y", 199}}}));
}

TEST_F(Placement, TheRelocationButtonShowsTheItemsHeldOrTheGoldPrice) {
    // Looked up on each call, because the second overlay has widgets of its own.
    const auto cost = [this] { return widget<TextBox>("txt_cost").text(); };
    const auto icon = [this] { return widget<ImageView>("img_icon").picture(); };
    stores.goods().setData({{2079, 2}});
    world->teleport(100, 200);
    settle();
    EXPECT_EQ(cost(), "2");
    EXPECT_EQ(icon(), "goods/2079.png") << "the relocation item's own picture";
    // The overlay has to close first: the bag is looked at when a relocation starts, so one left
    // open would go on showing the item.
    pilot.press(Key::back);
    pilot.wait(0.2);

    stores.goods().setData({});
    world->teleport(100, 200);
    settle();
    EXPECT_EQ(cost(), "2000");
    EXPECT_EQ(icon(), "icon/gold.png");
}

TEST_F(Placement, TheRelocationMarkerIsRedWhereTheCentreTheMapsEdgeOrAnyObjectLies) {
    // Cell numbers modulo 3 give the column: 0 is x - 1, 1 is x, 2 is x + 1. At (584, 600) only
    // column 585 is taken, hence 2, 5 and 8. At (0, 10) the column -1 is off the map, hence 0, 3
    // and 6, while at (1, 10) the columns 0 to 2 all lie on it. The castle covers 400 to 402, so a
    // marker at 403 meets it with its first column.
    const std::vector<std::pair<world::Tile, std::vector<int>>> cases{
        {{586, 590}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {{584, 600}, {2, 5, 8}},
        {{0, 10}, {0, 3, 6}},
        {{1, 10}, {}},
        {{403, 301}, {0, 3, 6}}, // over the own castle's last column
    };
    for (const auto& [tile, red] : cases) {
        world->world().addTeleport(tile.x, tile.y);
        EXPECT_EQ(redCells(), red) << tile.x << "," << tile.y;
        // A single red cell is enough to forbid the relocation.
        EXPECT_EQ(world->world().teleportAvailable(), red.empty());
        // Each round takes its marker away, or redCells() would gather the cells of several.
        world->world().removeTeleport();
    }
    // Cell 5 is the slot east of the main building: the tile (x + 1, y).
    world->world().addTeleport(1, 10);
    for (const auto& child : world->world().children()) {
        if (!dynamic_cast<const PlaceMarker*>(child.get())) continue;
        const Node& east = *child->children()[5];
        // A cell's position is relative to its marker, so the two are added before comparing with
        // a point of the map.
        const Vec2 at = child->position() + east.position();
        EXPECT_EQ(at.x, world->world().tilePoint(2, 10).x);
        EXPECT_EQ(at.y, world->world().tilePoint(2, 10).y);
    }
}

TEST_F(Placement, ABlockedRelocationIsRefusedOnlyAfterTheOverlayClosed) {
    world->teleport(584, 600);
    settle();
    // Grey is only a look here: the button still takes the tap, which closes the overlay and
    // brings up the message, but no order goes out.
    EXPECT_TRUE(confirmButton().isGreyed()) << "grey while blocked";
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_THAT(orders(), testing::IsEmpty());
    EXPECT_THAT(toasts, testing::ElementsAre(std::string(client.texts()[Text::cannotRelocateThere])));
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
}

TEST_F(Placement, DraggingSlidesTheMapAgainstTheFingerByTheZoomAndTheMarkerFollowsTheCentre) {
    world->layout(420, 300);
    settle();
    const double zoom = world->scrollView().zoom();
    const Vec2 before = world->scrollView().contentOffset();
    using Phase = input::Touch::Phase;
    // The finger goes right by 80 points and then by another 160. The first step is measured
    // exactly; the second carries the map far enough for another tile to come under the marker.
    finger(Phase::began, {200, 500});
    finger(Phase::moved, {280, 500});
    const Vec2 after = world->scrollView().contentOffset();
    EXPECT_NEAR(after.x - before.x, -80 / zoom, 1e-6) << "at zoom 0.8 a drag of 80 points moves the map 100";
    finger(Phase::moved, {440, 500});
    // Read before the finger lifts, since this is the tile that the map must settle on and that
    // the order must name.
    const world::Tile centre = world->world().getTile();
    EXPECT_NE(centre, (world::Tile{420, 300}));
    EXPECT_TRUE(world->world().layoutAvailable());
    finger(Phase::ended, {440, 500});
    pilot.wait(0.3);
    const Vec2 settled = world->scrollView().contentOffset();
    // Jumping to the same tile gives the offset to compare with, so the test needs no tile
    // arithmetic of its own.
    world->jumpTo(centre.x, centre.y);
    EXPECT_NEAR(settled.x, world->scrollView().contentOffset().x, 0.5) << "lifting re-centres the marker's tile";

    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    // A cage covers one tile, so the marker's tile is sent as it is, without the step of one that
    // a relocation takes.
    EXPECT_EQ(orders(), (std::vector<nlohmann::json>{
                            {{"_method", "World.putCage"}, {"lv", 1}, {"x", centre.x}, {"y", centre.y}}}));
}

TEST_F(Placement, ACageOnATakenTileIsRefusedWithoutSending) {
    // The castle covers 400 to 402 by 300 to 302, so this tile is its middle.
    world->layout(401, 301);
    settle();
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_THAT(orders(), testing::IsEmpty());
    EXPECT_THAT(toasts, testing::ElementsAre(std::string(client.texts()[Text::cannotPlaceCage])));

    world->layout(410, 310);
    settle();
    ASSERT_TRUE(pilot.tap("btn_cancel"));
    pilot.wait(0.2);
    EXPECT_THAT(orders(), testing::IsEmpty());
    EXPECT_EQ(pilot.find("btn_cancel"), nullptr);
}

TEST_F(Placement, TheBuildingListOffersTheKindsBetweenTheCitadelAndTheLastThatTheCastleLevelAllows) {
    // A castle of level 5 with an infirmary (kind 7) in slot 0.
    world->addBuilding(401, 300, 5);
    settle();
    const auto& kinds = client.rules().buildings;
    std::vector<int> offered;
    std::vector<int> grey;
    for (int bid = 1; bid <= static_cast<int>(kinds.rows().size()); ++bid) {
        Node* item = pilot.find("building_" + std::to_string(bid));
        if (!item) continue;
        offered.push_back(bid);
        // A kind that is not yet allowed is known by its missing count label, so this list holds
        // the offered kinds without one.
        if (!pilot.find("building_" + std::to_string(bid) + "/txt_haveBuiltNum")) grey.push_back(bid);
    }
    EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // The dockyard asks for level 6 and the academy for 7; the infirmary's 5 is the castle's own.
    EXPECT_EQ(grey, (std::vector<int>{4, 9}));
    // The count is of buildings standing: one infirmary, and none of kind 2. A kind with none
    // built still shows its count as long as it is allowed.
    EXPECT_EQ(widget<TextBox>("building_7/txt_haveBuiltNum").text(), client.texts().format<Text::builtCount>(1));
    EXPECT_EQ(widget<TextBox>("building_2/txt_haveBuiltNum").text(), client.texts().format<Text::builtCount>(0));
    EXPECT_EQ(widget<ImageView>("building_4/img_building").picture(), "world/buildingList_04.png");

    // The tap finds the entry and so returns true; that the list stays open and no confirm button
    // appears shows that it had no effect.
    ASSERT_TRUE(pilot.tap("building_4"));
    settle();
    EXPECT_NE(pilot.find("building_2"), nullptr) << "a grey kind takes no tap";
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
    pilot.tap(Vec2{320, 1000});
    settle();
    EXPECT_EQ(pilot.find("building_2"), nullptr) << "a tap above the list closes it";
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
    EXPECT_THAT(orders(), testing::IsEmpty());
}

TEST_F(Placement, APickedKindStandsOnItsSlotAtTheMapsZoomAndIsSentOnConfirm) {
    world->addBuilding(401, 300, 5);
    settle();
    ASSERT_TRUE(pilot.tap("building_3"));
    settle();
    EXPECT_EQ(pilot.find("building_3"), nullptr) << "the list went";
    auto& picture = widget<ImageView>("img_cage");
    EXPECT_EQ(picture.picture(), "world/building_3.png");
    // The picture takes the map's zoom, so that it appears at the size it will have on the map.
    EXPECT_EQ(picture.scaleX(), world->scrollView().zoom());
    EXPECT_EQ(pilot.find("img_cageUp"), nullptr);
    EXPECT_EQ(widget<TextBox>("txt_confirm").text(), client.texts()[Text::place]);
    // Unlike in a relocation, a red cell does not stop the order: confirming below still sends it.
    EXPECT_THAT(redCells(), testing::ElementsAre(0)) << "the marker lies on the castle's own tile";
    const Vec2 centred = world->scrollView().contentOffset();

    // The slot is fixed: a drag moves nothing, and the map settles back on the slot.
    using Phase = input::Touch::Phase;
    finger(Phase::began, {200, 500});
    finger(Phase::moved, {320, 560});
    // Compared exactly while the finger is down, as nothing may move. After lifting, the map is
    // centred again, so half a point of difference is allowed.
    EXPECT_EQ(world->scrollView().contentOffset(), centred);
    finger(Phase::ended, {320, 560});
    pilot.wait(0.3);
    EXPECT_NEAR(world->scrollView().contentOffset().x, centred.x, 0.5);
    EXPECT_NEAR(world->scrollView().contentOffset().y, centred.y, 0.5);

    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    // The order names the slot and the kind but no tile: 5 comes from the call that opened the
    // list, 3 from the entry tapped.
    EXPECT_EQ(orders(), (std::vector<nlohmann::json>{{{"_method", "Building.build"}, {"pos", 5}, {"bid", 3}}}));
    EXPECT_EQ(pilot.find("btn_confirm"), nullptr);
    EXPECT_THAT(redCells(), testing::IsEmpty()) << "the marker went with the overlay";

    // Food and stone arrive here as new totals and replace the stored amounts; the building is
    // stored at level 0 while the work runs.
    hear(R"({"_method": "Building.build", "food": 160, "stone": 0,
             "building": {"pos": 5, "bid": 3, "lv": 0, "status": 1, "begin_time": 1800000000, "end_time": 1800000100}})");
    const BuildingRecord* built = stores.building().getBuildingByPos(5);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->bid, 3);
    EXPECT_EQ(stores.user().getFood(), 160);
    EXPECT_EQ(stores.user().getStone(), 0);
}

TEST_F(Placement, ACancelledPlacementSendsNothingAndTakesItsMarker) {
    // Both ways out, button and back key, are tried on the same slot, so the first cancel must
    // also leave it open for the second round.
    for (const bool byKey : {false, true}) {
        world->addBuilding(401, 300, 5);
        settle();
        ASSERT_TRUE(pilot.tap("building_2"));
        settle();
        if (byKey) {
            pilot.press(Key::back);
        } else {
            ASSERT_TRUE(pilot.tap("btn_cancel"));
        }
        pilot.wait(0.2);
        EXPECT_EQ(pilot.find("btn_cancel"), nullptr);
        EXPECT_THAT(redCells(), testing::IsEmpty());
    }
    EXPECT_THAT(orders(), testing::IsEmpty());
}

/// Cages round the castle at (400, 300): own ones west and east of it, and a stranger's between two own ones.
struct CageAnswers : Placement {
    // Three groups matter. The cage at 399 touches the castle's west side and the one at 403 its
    // east side. The stranger's at 404, of uid 80000, cuts off the own cage at 405. The three in
    // row 306 form a line apart from the castle.
    CageAnswers() {
        fetched(400, 300, 20,
                R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5},)"
                R"({"oid": 1001, "x": 399, "y": 301, "size": 1, "uid": 70001, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 403, "y": 300, "size": 1, "uid": 70002, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 404, "y": 300, "size": 1, "uid": 80000, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 405, "y": 300, "size": 1, "uid": 70001, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 406, "y": 306, "size": 1, "uid": 70001, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 407, "y": 306, "size": 1, "uid": 70001, "lv": 1, "value": 100},)"
                R"({"oid": 1001, "x": 408, "y": 306, "size": 1, "uid": 70001, "lv": 1, "value": 100})");
        world->updateWorld();
        pilot.wait(Pilot::FRAME);
    }

    /// The cages that swell now, by anchor.
    std::vector<std::pair<int, int>> pulsing() {
        // Sorted by x and then y, so that expectations need not follow the order of the layer's
        // entries. A cage counts only while its scale is above 1.01, so the result belongs to the
        // moment of the call.
        std::vector<std::pair<int, int>> found;
        for (const auto& child : world->world().children()) {
            const auto* layer = dynamic_cast<const ObjectLayer*>(child.get());
            if (!layer) continue;
            for (const auto& [id, entry] : layer->entries()) {
                if (entry.data.oid == world::OBJECT_CAGE && entry.node->scaleX() > 1.01)
                    found.emplace_back(entry.data.x, entry.data.y);
            }
        }
        std::ranges::sort(found);
        return found;
    }
};

TEST_F(CageAnswers, APlacedCageJoinsItsGroupThroughTheCastleAndAllies) {
    const std::vector<StoredCage> stock{{1, 3}};
    stores.cages().setData(stock);
    hear(R"({"_method": "World.putCage", "lv": 1, "num": 2,
               "cage": {"oid": 1001, "x": 403, "y": 301, "size": 1, "uid": 70001, "lv": 1, "value": 100}})");
    // The new cage at (403, 301) touches the one at (403, 300) and the castle's column 402. The
    // castle passes the group on to (399, 301) on its far side, while the stranger's cage at 404
    // ends it before 405.
    EXPECT_THAT(pulsing(), testing::ElementsAre(std::pair{399, 301}, std::pair{403, 300}))
        << "not the new cage, nor the own cage behind a stranger's";
    EXPECT_EQ(stores.cages().getData().front().num, 2);
    EXPECT_TRUE(stores.world().getCages().contains(world::getId(403, 301)));
    ASSERT_NE(stores.world().getObject(403, 301), nullptr);
}

TEST_F(CageAnswers, ARecalledCageLeavesBothSidesOfItsLinePulsing) {
    hear(R"({"_method": "Cage.recycle", "cageLv": 1, "gid": 3002, "x": 407, "y": 306})");
    // With 407 gone its neighbours no longer touch, so both sides have to be found from the tile
    // of the recalled cage.
    EXPECT_THAT(pulsing(), testing::ElementsAre(std::pair{406, 306}, std::pair{408, 306}));
    EXPECT_EQ(stores.world().getObject(407, 306), nullptr);
    EXPECT_EQ(stores.goods().getGoodsNum(3002), 1);
    ASSERT_EQ(stores.cages().getData().size(), 1U);
    // The recalled cage goes back into stock, while the fish named by "gid" goes into the bag.
    EXPECT_EQ(stores.cages().getData().front().num, 1);

    hear(R"({"_method": "Cage.recycle", "cageLv": 1, "x": 406, "y": 306})");
    EXPECT_EQ(stores.goods().getGoodsNum(3002), 1) << "an empty cage brings no fish";
}

TEST_F(CageAnswers, StockingFromTheBagTakesOneAndFromTheMarketTakesTheStone) {
    stores.goods().setData({{3001, 1}});
    answer(
        R"({"_method": "Cage.putFish", "gid": 3001, "cage": {"oid": 1001, "x": 406, "y": 306, "size": 1, "uid": 70001,
               "lv": 1, "value": 100, "fish": {"fid": 3001, "gain_time": 1800000180, "feed_time": 1800000300}}})");
    EXPECT_EQ(stores.goods().getGoodsNum(3001), 0);
    EXPECT_TRUE(stores.goods().getFish().empty()) << "the stack of one is gone";
    ASSERT_TRUE(stores.world().getObject(406, 306)->fish);

    // Here "stone" is the new total, 500. In the release below the same key is an amount to add:
    // 500 + 150 = 650.
    hear(R"({"_method": "Cage.putFishByStone", "stone": 500, "cage": {"oid": 1001, "x": 408, "y": 306, "size": 1,
               "uid": 70001, "lv": 1, "value": 100, "fish": {"fid": 3002, "gain_time": 1, "feed_time": 2}}})");
    EXPECT_EQ(stores.user().getStone(), 500);
    hear(R"({"_method": "Cage.releaseFish", "stone": 150, "cage": {"oid": 1001, "x": 408, "y": 306, "size": 1,
               "uid": 70001, "lv": 1, "value": 100}})");
    EXPECT_EQ(stores.user().getStone(), 650) << "the release brings an amount to add";
    // The release answers with a cage that has no "fish", and storing it clears the one held
    // before.
    EXPECT_FALSE(stores.world().getObject(408, 306)->fish);
}

} // namespace
} // namespace vz::test
