/*
 * Checks how objects in the world store become nodes on the map. A test fills the store with
 * fetched, lets updateObject draw the window round a tile, and then looks up each drawing by the
 * id of its anchor tile. Single objects can also be redrawn through updatePoint or handed over
 * directly through addObject. The checks cover place, depth, pictures, name plates, events and
 * leftover nodes.
 */
#include "WorldStage.h"

#include "config/WorldUtil.h"
#include "engine/platform/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "view/effect/Fly.h"
#include "view/world/ObjectLayer.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using world::getId;
using world::tile2pos;

struct ObjectLayerTest : WorldStage {
    ObjectLayer& layer = scene->addChild(std::make_unique<ObjectLayer>(client));

    // Throws instead of returning null, so tests can chain on the result. GoogleTest reports the
    // exception as a failure of the running test.
    const ObjectLayer::Entry& drawn(int x, int y) {
        const ObjectLayer::Entry* entry = layer.entry(getId(x, y));
        if (entry == nullptr) throw std::runtime_error("nothing drawn at the tile");
        return *entry;
    }
    /// Whether the node is a sprite of that picture file.
    bool shows(const Node& node, const std::string& file) {
        // Pictures can share one texture, so the corner within it is compared too. A node of
        // another type, a sprite without a picture or an unknown file gives false.
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        const std::optional<Picture> wanted = client.engine().textures().picture(file);
        if (!sprite || !sprite->picture() || !wanted) return false;
        const Picture& shown = *sprite->picture();
        return shown.texture == wanted->texture && shown.left == wanted->left && shown.top == wanted->top;
    }
    // Looks at direct children only, not deeper down.
    bool showsChild(const Node& node, const std::string& file) {
        return std::ranges::any_of(node.children(), [&](const auto& child) { return shows(*child, file); });
    }
    std::size_t nodes() const { return countNodes(*scene); }
    // Counts the node itself and everything below it, so a node left behind anywhere in the scene
    // changes the total.
    static std::size_t countNodes(const Node& node) {
        std::size_t count = 1;
        for (const auto& child : node.children()) count += countNodes(*child);
        return count;
    }
};

TEST_F(ObjectLayerTest, EachKindStandsOnTheCentreOfItsSquareAtTheDepthOfItsMiddle) {
    fetched(500, 500, 10, R"({"oid": 2001, "x": 500, "y": 500, "size": 3, "uid": 9, "lv": 7, "nick": "Ysolde"},
        {"oid": 1401, "x": 505, "y": 495, "size": 2, "lv": 3}, {"oid": 2101, "x": 497, "y": 503, "size": 1},
        {"oid": 1101, "x": 492, "y": 492, "size": 1, "lv": 4})");
    layer.updateObject(500, 500, 10);

    struct Case {
        int x, y;
        Vec2 at;
        int z;
        std::string picture;
        bool plate;
    };
    // The anchor is the tile with the lowest x and y. A square of size 3 at 500 has its middle at
    // 501; one of size 2 at 505 has it at 505.5, while its depth comes from the whole tile 505.
    // The metal field also stands 25 higher than its middle.
    const Vec2 metal = tile2pos(505.5, 495.5) + Vec2{0, 25};
    for (const Case& c : {Case{500, 500, tile2pos(501, 501), int(getId(501, 501)), "world/castle_other.png", true},
                          Case{505, 495, metal, int(getId(505, 495)), "world/resource_metal.png", true},
                          Case{497, 503, tile2pos(497, 503), int(getId(497, 503)), "world/ruins.png", false},
                          Case{492, 492, tile2pos(492, 492), int(getId(492, 492)), "", true}}) {
        SCOPED_TRACE(c.picture);
        const ObjectLayer::Entry& entry = drawn(c.x, c.y);
        EXPECT_DOUBLE_EQ(entry.node->position().x, c.at.x);
        EXPECT_DOUBLE_EQ(entry.node->position().y, c.at.y);
        EXPECT_EQ(entry.node->zOrder(), c.z);
        if (!c.picture.empty()) {
            EXPECT_TRUE(shows(*entry.node, c.picture));
        }
        EXPECT_EQ(entry.label != nullptr, c.plate);
        // Every plate lies above every object, whatever their tiles.
        if (entry.label) {
            // The last tile of the map is (1200, 1200). The plate's parent is compared, because
            // that node's depth places it among the objects.
            EXPECT_GT(entry.label->parent()->zOrder(), getId(1200, 1200));
        }
    }
    EXPECT_DOUBLE_EQ(drawn(505, 495).node->scaleX(), 0.9);
    // One entry for each object: the other tiles under the larger squares have none of their own.
    EXPECT_EQ(layer.entries().size(), 4U);
}

TEST_F(ObjectLayerTest, AWindowUpdateKeepsOnlyTheWindowAndDrawsOnlyAnchors) {
    fetched(500, 500, 10,
            R"({"oid": 1301, "x": 500, "y": 500, "size": 2}, {"oid": 1201, "x": 505, "y": 520, "size": 1})");
    fetched(500, 520, 10, R"({"oid": 1201, "x": 505, "y": 520, "size": 1})");
    // The window covers y 500 to 520 with both ends included, so the two objects lie exactly on
    // its borders.
    layer.updateObject(500, 510, 10);
    ASSERT_EQ(layer.entries().size(), 2U);

    // The drift's x lies inside the new window and its y outside it.
    layer.updateObject(505, 500, 10);
    EXPECT_EQ(layer.entry(getId(505, 520)), nullptr);
    ASSERT_NE(layer.entry(getId(500, 500)), nullptr);

    // A tile that the camp covers without being its anchor neither draws nor removes.
    layer.updatePoint(501, 501);
    EXPECT_EQ(layer.entry(getId(501, 501)), nullptr);
    EXPECT_NE(layer.entry(getId(500, 500)), nullptr);

    // At the edge of the sea the window reaches past the map and draws nothing there.
    layer.updateObject(2, 1198, 10);
    // The window runs from x -8 and up to y 1208. The camp drawn before lies outside it and must
    // go as well.
    EXPECT_TRUE(layer.entries().empty());
}

TEST_F(ObjectLayerTest, WhatTheTablesDoNotKnowIsNotDrawnAndTakesTheOldDrawingAway) {
    fetched(500, 500, 10, R"({"oid": 1201, "x": 500, "y": 500, "size": 1}, {"oid": 1201, "x": 501, "y": 500, "size": 1},
        {"oid": 1201, "x": 502, "y": 500, "size": 1})");
    layer.updateObject(500, 500, 10);
    ASSERT_EQ(layer.entries().size(), 3U);

    // Each object takes a tile that already has a drawing. The kind is unknown in the first, the
    // level is beyond the table in the second, and the third is a port at this tile. Leaving the
    // old drawing would show something that is no longer there.
    WorldObject unknownKind{.oid = 1777, .x = 500, .y = 500};
    WorldObject unknownMonster{.oid = world::OBJECT_MONSTER_1, .x = 501, .y = 500, .lv = 99};
    WorldObject unknownPort{.oid = world::OBJECT_PORT, .x = 502, .y = 500};
    for (const WorldObject& object : {unknownKind, unknownMonster, unknownPort}) layer.addObject(object);
    EXPECT_TRUE(layer.entries().empty());
}

TEST_F(ObjectLayerTest, AnotherLordsCastleIsNamedWithItsAllianceAndFlag) {
    fetched(500, 500, 10, R"({"oid": 2001, "x": 500, "y": 500, "size": 3, "uid": 9, "lv": 26, "aid": 5,
        "nick": "Ysolde", "flag": 7, "value": 1},
        {"oid": 2001, "x": 510, "y": 500, "size": 3, "uid": 10, "lv": 3, "aid": 0, "nick": "Brann"},
        {"oid": 2001, "x": 490, "y": 500, "size": 3, "uid": 11, "lv": 3, "aid": 44, "nick": "Odo"})");
    layer.updateObject(500, 500, 10);

    struct Case {
        int x;
        std::string name, flag;
        bool shield;
    };
    // Alliance 5 gives the tag (TD). Alliance 44 gives no tag although it is not 0, and a castle
    // without a flag value gets flag 0. The shield goes with value 1.
    for (const Case& c : {Case{500, "(TD)Ysolde", "flag/7.png", true}, Case{510, "Brann", "flag/0.png", false},
                          Case{490, "Odo", "flag/0.png", false}}) {
        SCOPED_TRACE(c.name);
        const Node& plate = *drawn(c.x, 500).label;
        EXPECT_EQ(dynamic_cast<Label*>(plate.find("txt_name"))->text(), c.name);
        EXPECT_EQ(dynamic_cast<ImageView*>(plate.find("img_nation"))->picture(), c.flag);
        EXPECT_EQ(showsChild(plate, "world/shield.png"), c.shield);
    }
    // Above level 24 the main building stops growing.
    const Node& castle = *drawn(500, 500).node;
    EXPECT_TRUE(showsChild(castle, "building/building_1_12.png"));
}

TEST_F(ObjectLayerTest, TheOwnCastleOnFireSetsTheFireTimeAndMusicAndEveryCastleAsksForItsWounded) {
    int fires = 0;
    int woundedChecks = 0;
    auto onFire = client.events().subscribe<CityOnFire>([&](const CityOnFire&) { ++fires; });
    auto wounded = client.events().subscribe<WoundedAdded>([&](const WoundedAdded&) { ++woundedChecks; });
    // Both castles carry value 2, but only the player's own raises the fire event and sets the
    // fire time from its mid.
    fetched(400, 300, 10, R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5, "value": 2,
        "mid": 1800000600}, {"oid": 2001, "x": 410, "y": 300, "size": 3, "uid": 9, "lv": 3, "value": 2, "mid": 1799999000})");
    layer.updateObject(400, 300, 10);

    EXPECT_EQ(fires, 1);
    EXPECT_EQ(woundedChecks, 2);
    EXPECT_EQ(stores.world().getOnFireTime(), 1'800'000'600);
    // A silent audio device reports no music, so the expected name depends on it.
    EXPECT_EQ(client.engine().audio().music(), client.engine().audio().isSilent() ? "" : "sound/music_baseOnFire.ogg");
    // The own castle shows the player's castle level and no name; the other's fire is out.
    const Node& own = *drawn(400, 300).node;
    EXPECT_EQ(dynamic_cast<Label*>(own.find("levelBg/txt_level"))->text(), "5");
    // The own castle does have a plate, but an empty one; its level badge hangs on the castle node
    // instead.
    EXPECT_EQ(drawn(400, 300).label->children().size(), 0U);
}

TEST_F(ObjectLayerTest, ACageSignFloatsAwayAndRedrawingTheWindowLeavesNoNodeBehind) {
    fetched(410, 300, 10, R"({"oid": 1001, "x": 410, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 200},
        {"oid": 1001, "x": 412, "y": 300, "size": 1, "uid": 70002, "lv": 2}, {"oid": 1001, "x": 414, "y": 300, "size": 1, "uid": 5},
        {"oid": 2001, "x": 405, "y": 305, "size": 3, "uid": 9, "lv": 3, "nick": "Brann"})");
    layer.updateObject(410, 300, 10);
    EXPECT_TRUE(shows(*drawn(410, 300).node, "world/cage_self.png"));
    EXPECT_TRUE(shows(*drawn(412, 300).node, "world/cage_ally.png"));
    EXPECT_TRUE(shows(*drawn(414, 300).node, "world/cage_other.png"));
    pilot.wait(Pilot::FRAME);
    // The count is taken with the cages drawn and no sign playing, and serves as the measure for
    // the end of the test.
    const std::size_t before = nodes();

    layer.playCageJoint(410, 300);
    layer.playCageDisjoint(412, 300);
    // Nothing is drawn at (600, 600), so this call adds no node; the four new ones belong to the
    // two signs before it.
    layer.playCageJoint(600, 600);
    EXPECT_EQ(nodes(), before + 4);
    // The window is redrawn while the signs are still floating. After 2.5 seconds both the signs
    // and whatever the 50 redraws replaced must be gone.
    for (int i = 0; i < 50; ++i) layer.updateObject(410, 300, 10);
    pilot.wait(2.5);
    EXPECT_EQ(nodes(), before);
    EXPECT_DOUBLE_EQ(drawn(410, 300).node->scaleX(), 1);
}

} // namespace
} // namespace vz::test
