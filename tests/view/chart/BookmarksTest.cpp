#include "view/world/MapStage.h"

#include "config/Rules.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "view/chart/PopupChangeCollection.h"
#include "view/chart/PopupCollection.h"
#include "view/chart/PopupCoordinate.h"
#include "view/chart/SceneCollection.h"
#include "view/march/PopupMonster.h"
#include "view/parts/RingIcons.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using Json = nlohmann::json;

struct Bookmarks : MapStage {
    // The base stage is set up first; the hook then gathers the toasts' texts in the order they
    // come, for the tests to compare.
    void SetUp() override {
        MapStage::SetUp();
        client.setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
    }

    /// What was sent since the last look, but the map's own fetching.
    std::vector<Json> commands() {
        // The map asks for objects whenever its view calls for them, so those frames would make
        // exact comparisons depend on scrolling. They are dropped here, and the rest can be moved
        // out because the list of frames is this call's own.
        std::vector<Json> found;
        for (Json& frame : server.sent()) {
            if (frame["_method"] != "World.getObjects") found.push_back(std::move(frame));
        }
        return found;
    }
    // Fills the store directly, with no frame sent, so a test starts with known bookmarks and an
    // empty record.
    void keep(std::vector<SavedPoint> points) { stores.collection().setData(std::move(points)); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const SavedPoint& point : stores.collection().getData()) found.push_back(point.name);
        return found;
    }
    // The director owns the scene, so the reference is good only while the list stays on its
    // stack.
    SceneCollection& openList() {
        auto& list = client.director().push(std::make_unique<SceneCollection>(client));
        pilot.wait(0.2);
        return list;
    }
    std::string text(std::string_view path) const {
        const auto* box = dynamic_cast<const TextBox*>(pilot.find(path));
        return box ? box->text() : "(none)";
    }
    // The pilot may find a node inside the text field, so the search climbs until it meets the
    // field itself. The loop ends on a field or on null, which is why the static_cast needs no
    // further check.
    std::string field(std::string_view path) const {
        const Node* node = pilot.find(path);
        while (node && !dynamic_cast<const TextField*>(node)) node = node->parent();
        return node ? static_cast<const TextField*>(node)->text() : "(none)";
    }

    std::vector<std::string> toasts;
};

TEST_F(Bookmarks, TheDefaultNameFollowsWhatLiesOnTheTile) {
    const Rules& rules = client.rules();
    const TextTable& texts = rules.texts;
    // Level and place default to 0, since only the resource points use the level and only the port
    // uses the place.
    const auto object = [](int oid, int lv = 0, int x = 0, int y = 0) {
        return std::optional<WorldObject>(WorldObject{.oid = oid, .x = x, .y = y, .lv = lv});
    };
    // A port's record is its anchor's on any of its tiles, so the port table's key.
    const PortRow* port = rules.ports.find(static_cast<int>(world::getId(200, 200)));
    ASSERT_NE(port, nullptr);
    // An object of unknown kind (9999) and a tile without an object must both fall back to open
    // sea, so a new kind still gets a usable name.
    const std::pair<std::optional<WorldObject>, std::string> cases[] = {
        {object(2001), std::string(texts[Text::castleKind])},
        {object(1001), "Water Tank"},
        {object(1101), std::string(texts[Text::monsterKind])},
        {object(1201), std::string(texts[Text::driftKind])},
        {object(1301), std::string(texts[Text::campKind])},
        {object(2101), std::string(texts[Text::ruinsKind])},
        {object(2201, 0, 200, 200), std::string(texts.get(port->name))},
        {object(1401, 3), texts.format<Text::metalPoint>(3)},
        {object(1402, 5), texts.format<Text::oilPoint>(5)},
        {object(9999), std::string(texts[Text::openSea])},
        {std::nullopt, std::string(texts[Text::openSea])},
    };
    for (const auto& [tile, name] : cases) {
        // The message prints the object's kind, or 0 for the tile that holds nothing.
        EXPECT_EQ(PopupCollection::defaultName(rules, tile), name) << (tile ? tile->oid : 0);
    }
}

TEST_F(Bookmarks, TheStripBookmarksATileOnceAndTheListHasItFirstAtOnce) {
    // An older bookmark is there beforehand, so that the new one's place at the head of the list
    // can be seen.
    keep({{.x = 10, .y = 10, .type = 2, .name = "Older", .uid = 70001}});
    fetched(400, 300, 10, R"({"oid": 1402, "x": 405, "y": 305, "size": 1, "uid": 0, "lv": 5, "value": 900})");
    tapTile(405, 305);
    ASSERT_NE(menu(), nullptr);
    // The strip is tapped where it comes to rest, clear of the display's bars.
    pilot.wait(RingIcons::OPEN_SECONDS);
    ASSERT_TRUE(pilot.tap("btn_favorite"));
    pilot.wait(0.2);
    EXPECT_EQ(menu(), nullptr) << "the strip closes the menu";
    EXPECT_EQ(text("panel/txt_coordinate"), "X:405 Y:305");
    // The dialog starts with the default name, here that of an oil point of level 5.
    EXPECT_EQ(field("panel/field_name"), client.texts().format<Text::oilPoint>(5));

    ASSERT_TRUE(pilot.tap("panel/img_enemyBg"));
    // The flash is the mark of the chosen kind; sharing the enemy picture's position shows that
    // the tap moved it.
    EXPECT_EQ(pilot.find("panel/img_markFlashBg")->position(), pilot.find("panel/img_enemyBg")->position());
    ASSERT_TRUE(pilot.tap("panel/field_name"));
    // The typed name takes the place of the default one and isn't added to it, as the frame below
    // proves.
    ASSERT_TRUE(pilot.type("Quarry of the Rats"));
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(commands(), (std::vector<Json>{Json::parse(
                              R"({"_method": "World.savePoint", "x": 405, "y": 305, "type": 3,
                                  "name": "Quarry of the Rats"})")}));
    // No answer has come from the server. The client has already stored the bookmark at the front,
    // with the player's uid filled in.
    EXPECT_THAT(stores.collection().getData(),
                ElementsAre(AllOf(Field(&SavedPoint::name, "Quarry of the Rats"), Field(&SavedPoint::type, 3),
                                  Field(&SavedPoint::uid, 70001)),
                            Field(&SavedPoint::name, "Older")));
    EXPECT_EQ(pilot.find("panel/field_name"), nullptr);

    // Whatever its name or kind, a second bookmark of the tile is refused here. The first menu slid the map to
    // fit the window; the tile comes back to the middle, clear of the display's bars.
    world->jumpTo(405, 305);
    pilot.wait(Pilot::FRAME);
    tapTile(405, 305);
    pilot.wait(RingIcons::OPEN_SECONDS);
    ASSERT_TRUE(pilot.tap("btn_favorite"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    // The tile is looked up before anything is sent, so a duplicate costs a toast and no frame.
    EXPECT_THAT(commands(), testing::IsEmpty());
    EXPECT_THAT(toasts, ElementsAre(std::string(client.texts()[Text::alreadyBookmarked])));
    EXPECT_EQ(pilot.find("panel/field_name"), nullptr) << "closed all the same";
}

TEST_F(Bookmarks, OpenSeaIsBookmarkedFromItsOwnStrip) {
    fetched(400, 300, 10, "");
    // Nothing was fetched for this tile, so its strip offers btn_add where an occupied tile has
    // btn_favorite.
    tapTile(397, 297);
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(pilot.tap("btn_add"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    // Neither kind nor name was touched, so the dialog's defaults go out: kind 1 and the name for
    // open sea.
    EXPECT_EQ(commands(), (std::vector<Json>{Json::parse(R"({"_method": "World.savePoint", "x": 397, "y": 297,
                                                            "type": 1, "name": "Open Sea"})")}));
}

TEST_F(Bookmarks, TheTabsShowOneKindAndDeletingOrChangingAKindLeavesTheTabAtOnce) {
    // Kinds are 1, 2 for a friend and 3 for an enemy. The two friends stand apart in the list, so
    // the tab has to filter and not merely cut out a range.
    keep({{.x = 1, .y = 1, .type = 2, .name = "Ally", .uid = 70001},
          {.x = 2, .y = 2, .type = 3, .name = "Raiders", .uid = 70001},
          {.x = 3, .y = 3, .type = 2, .name = "Trader", .uid = 70001},
          {.x = 4, .y = 4, .type = 1, .name = "Cove", .uid = 70001}});
    SceneCollection& list = openList();
    EXPECT_EQ(list.shown().size(), 4U);
    // Rows are numbered from 0 by their place in the list shown, not by their place in the store.
    EXPECT_EQ(text("bookmark1/txt_coordinate"), "X:2 Y:2");

    ASSERT_TRUE(pilot.tap("btn_friend"));
    EXPECT_THAT(list.shown(), ElementsAre(Field(&SavedPoint::name, "Ally"), Field(&SavedPoint::name, "Trader")));
    // On the friend tab row 0 is "Ally" at (1, 1).
    ASSERT_TRUE(pilot.tap("bookmark0/btn_delete"));
    pilot.wait(0.2);
    EXPECT_THAT(commands(), testing::IsEmpty()) << "not before the question is answered";
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(commands(), (std::vector<Json>{Json::parse(R"({"_method": "World.deletePoint", "x": 1, "y": 1})")}));
    EXPECT_THAT(list.shown(), ElementsAre(Field(&SavedPoint::name, "Trader")));
    // The rows are built anew after the deletion: "Trader" moves up from bookmark1 to bookmark0.
    EXPECT_EQ(text("bookmark0/txt_title"), "Trader");

    ASSERT_TRUE(pilot.tap("btn_enemy"));
    ASSERT_TRUE(pilot.tap("bookmark0/btn_edit"));
    pilot.wait(0.2);
    EXPECT_EQ(field("panel/field_name"), "Raiders");
    // An edit starts from the bookmark's own kind, 3 here, and not from the default.
    EXPECT_EQ(pilot.find("panel/img_markFlashBg")->position(), pilot.find("panel/img_enemyBg")->position());
    ASSERT_TRUE(pilot.tap("panel/img_friendBg"));
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(commands(), (std::vector<Json>{Json::parse(
                              R"({"_method": "World.updatePoint", "x": 2, "y": 2, "type": 2, "name": "Raiders"})")}));
    // The change from kind 3 to 2 takes the only enemy off the tab that is open, without a switch
    // of tabs or an answer.
    EXPECT_THAT(list.shown(), testing::IsEmpty()) << "no enemy is left";
    // "Raiders" was second in the store and moves to the front; "Ally" was deleted above.
    EXPECT_THAT(names(), ElementsAre("Raiders", "Trader", "Cove")) << "a changed bookmark comes first";
}

TEST_F(Bookmarks, ConfirmingAnEditWithoutAChangeSendsNothing) {
    keep({{.x = 4, .y = 4, .type = 1, .name = "Cove", .uid = 70001}});
    openList();
    ASSERT_TRUE(pilot.tap("bookmark0/btn_edit"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    EXPECT_THAT(commands(), testing::IsEmpty());
    // The toast tells the player why nothing was sent, and the dialog closes as it does after a
    // real change.
    EXPECT_THAT(toasts, ElementsAre(std::string(client.texts()[Text::bookmarkUnchanged])));
    EXPECT_EQ(pilot.find("panel/btn_confirm"), nullptr);
}

TEST_F(Bookmarks, AJumpFromARowOntoAMonsterOpensItsSheetOnTheMap) {
    // The monster has to be known to the map beforehand, because the jump opens the sheet of what
    // lies on the tile.
    fetched(400, 300, 10, R"({"oid": 1101, "x": 404, "y": 296, "size": 1, "uid": 0, "lv": 1})");
    keep({{.x = 404, .y = 296, .type = 3, .name = "Kraken", .uid = 70001}});
    openList();
    ASSERT_TRUE(pilot.tap("bookmark0/txt_coordinate"));
    pilot.wait(0.2);
    // The list must have left the stack and the same world scene must be running again, not a new
    // one.
    ASSERT_EQ(client.director().runningScene(), world);
    // Only the scene's direct children are counted. A count of exactly one rules out both a
    // missing sheet and a doubled one.
    const auto onMap = std::ranges::count_if(
        world->children(), [](const auto& child) { return dynamic_cast<const PopupMonster*>(child.get()); });
    EXPECT_EQ(onMap, 1);
    EXPECT_EQ(map().getTile(), (world::Tile{404, 296}));
}

TEST_F(Bookmarks, TheCoordinateBoxesStartEmptyWhenTypedAndLeadToTheList) {
    world->jumpTo(420, 310);
    ASSERT_TRUE(pilot.tap("btn_zuobiao"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("panel/field_x"));
    EXPECT_EQ(field("panel/field_x"), "") << "emptied as the editing begins";
    ASSERT_TRUE(pilot.type("12"));
    // The entry with a point is refused as a whole, so the box keeps the 12 it had.
    ASSERT_TRUE(pilot.type("12."));
    EXPECT_EQ(field("panel/field_x"), "12");
    // Tapping the second box empties it too. Nothing is typed, so the jump goes to y = 0 and not
    // to the 310 the map was on.
    ASSERT_TRUE(pilot.tap("panel/field_y"));
    ASSERT_TRUE(pilot.tap("panel/btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(map().getTile(), (world::Tile{12, 0})) << "a box left empty counts as 0";

    ASSERT_TRUE(pilot.tap("btn_zuobiao"));
    pilot.wait(0.2);
    ASSERT_TRUE(pilot.tap("panel/btn_favorite"));
    pilot.wait(0.2);
    ASSERT_NE(dynamic_cast<SceneCollection*>(client.director().runningScene()), nullptr);
    // This look covers the list's scene; the one after the pop covers the map, where the dialog
    // had been opened.
    EXPECT_EQ(pilot.find("panel/field_x"), nullptr);
    client.director().pop();
    pilot.wait(0.2);
    EXPECT_EQ(pilot.find("panel/field_x"), nullptr) << "the dialog is gone from the map too";
}

} // namespace
} // namespace vz::test
