/*
 * Checks which sign a fish cage shows on the world map and what a finger on that sign does. Each
 * test feeds cages into the map as a server fetch, touches the drawn icons, and reads back the
 * orders that the client sent. Where the outcome matters, the test then speaks the server's answer
 * and compares the stores before and after it. Icons and orders are looked at apart, because an
 * icon can stay drawn while it no longer takes a touch. Reading the sent frames uses them up, so
 * each list of orders covers only what came since the last reading.
 */
#include "MapStage.h"

#include "config/WorldUtil.h"
#include "engine/scene/Sprite.h"
#include "view/fish/Fish.h"
#include "view/goods/SceneStore.h"
#include "view/world/ObjectLayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vz::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// The world scene round the own castle at (400, 300), with cages of the player (70001), of his ally (70002) and of
/// a stranger (9) fetched into the window.
struct CageIconsTest : MapStage {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MapStage::SetUp());
        client.setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
    }

    /// A cage with fish 3001 (food, three feed a meal) whose harvest and hunger come so many seconds from now.
    static std::string cage(int x, int y, std::int64_t uid, int gainIn, int hungryIn) {
        // Both times are absolute, counted from NOW: a gainIn of -20 means ready twenty seconds
        // ago, 30 means thirty seconds still to go. The doubled braces are fmt's escape for the
        // literal ones in the JSON.
        return fmt::format(R"({{"oid": 1001, "x": {}, "y": {}, "size": 1, "uid": {}, "lv": 1, "value": 100,
                                "fish": {{"fid": 3001, "gain_time": {}, "feed_time": {}}}}})",
                           x, y, uid, NOW + gainIn, NOW + hungryIn);
    }
    // The castle's record ends in a comma, so the cages must not be empty. The last step throws
    // away the frames sent so far, which keeps the map's own start-up traffic out of a test's
    // orders.
    void show(const std::string& cages) {
        fetched(400, 300, 20, R"({"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5}, )" + cages);
        world->updateWorld();
        pilot.wait(Pilot::FRAME);
        (void)server.sent();
    }

    // Throws where nothing is drawn, so a null from the icon lookups below means a cage without
    // that icon, never a missing cage.
    const ObjectLayer::Entry& drawn(int x, int y) {
        const ObjectLayer::Entry* entry = map().objects()->entry(world::getId(x, y));
        if (!entry) throw std::runtime_error("no cage drawn there");
        return *entry;
    }
    Fish& fishOf(int x, int y) {
        for (const auto& child : drawn(x, y).node->children()) {
            if (auto* fish = dynamic_cast<Fish*>(child.get())) return *fish;
        }
        throw std::runtime_error("no fish in the cage");
    }
    // The harvest icon hangs on the cage's node, the hunger sign on the fish inside it.
    Node* gainIcon(int x, int y) { return drawn(x, y).node->find("cage_gain"); }
    Node* hungrySign(int x, int y) { return fishOf(x, y).find("cage_hungry"); }
    /// What the cage shows: "gain", "hungry" or "".
    std::string shown(int x, int y) {
        if (gainIcon(x, y)) return "gain";
        if (hungrySign(x, y)) return "hungry";
        return "";
    }
    // Asks the icon logic instead of the drawing. The two can differ: after a refused theft the
    // icon is still there but not collectable.
    bool collectable(int x, int y) { return map().objects()->cageIcons().collectable(world::getId(x, y)); }
    Vec2 middle(const Node* node) { return node->worldBox().center(); }

    std::vector<json> orders() {
        std::vector<json> found;
        for (auto& frame : server.sent()) {
            // The map fetches objects on its own as it moves, so those frames are left out and
            // only the player's orders remain.
            if (frame["_method"] != "World.getObjects") found.push_back(std::move(frame));
        }
        return found;
    }

    std::vector<std::string> toasts;
};

TEST_F(CageIconsTest, EachOwnerSeesWhatTheFishTimesAllowHim) {
    struct Case {
        int x;
        std::int64_t uid;
        int gainIn;
        int hungryIn;
        const char* shows;
    };
    const Case cases[] = {
        {403, 70001, -20, -10, "gain"},   // ready before it went hungry: the harvest waits, even after the hunger
        {404, 70001, -10, -20, "hungry"}, // hungry before it was ready: the sign, even after the harvest time
        {405, 70001, 30, -10, "hungry"},
        {406, 70002, -20, -10, ""}, // an ally takes no harvest
        {407, 70002, 30, -10, "hungry"},
        {408, 9, -20, -10, "gain"}, // a stranger's harvest is to steal
        {409, 9, 30, -10, ""},      // a stranger's hunger is not ours to feed
        {410, 70001, 30, 40, ""},
    };
    std::string cages;
    // The separator goes before every cage but the first, so the eight cases are joined by seven
    // commas.
    for (const Case& c : cases) cages += (cages.empty() ? "" : ", ") + cage(c.x, 303, c.uid, c.gainIn, c.hungryIn);
    show(cages);
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.x, 303), c.shows) << c.x;
        // Made a std::string so that the contents are compared; two const char pointers would
        // compare addresses.
        EXPECT_EQ(collectable(c.x, 303), std::string(c.shows) == "gain") << c.x;
    }
    EXPECT_EQ(fishOf(405, 303).getSprite().color(), (Color3{0, 255, 0})) << "a hungry fish is green";
    EXPECT_EQ(fishOf(403, 303).getSprite().color(), (Color3{255, 255, 255}));
}

TEST_F(CageIconsTest, ACageWithBothTimesAheadIsDrawnAgainWhenTheFirstComes) {
    show(cage(403, 303, 70001, 4, 9));
    const Node* before = drawn(403, 303).node;
    EXPECT_EQ(shown(403, 303), "");
    // The harvest falls due at NOW + 4. Hunger at NOW + 9 stays ahead even if the clock runs on
    // through the wait, to NOW + 8.1, so only the harvest can cause the new drawing.
    stores.system().setServerTime(NOW + 4);
    pilot.wait(4.1);
    EXPECT_NE(drawn(403, 303).node, before);
    EXPECT_EQ(shown(403, 303), "gain");
}

TEST_F(CageIconsTest, AFingerOnAHarvestGathersEveryHarvestItCrossesAndNeitherScrollsNorTaps) {
    show(cage(397, 299, 70001, -5, 100) + ", " + cage(398, 298, 70001, -5, 100) + ", " +
         cage(399, 297, 70001, -5, 100));
    const world::Tile centre = map().getTile();

    // Beside the harvests the map has the touch: a tap opens the tile's menu, a drag over the icons scrolls.
    ASSERT_NO_FATAL_FAILURE(tapTile(398, 300));
    EXPECT_EQ(menu() ? menu()->key() : "", "empty");
    pilot.wait(0.5);
    // The finger comes down 120 points off the first icon and only then crosses the other two.
    // Where a touch begins decides who owns it, so it scrolls and gathers nothing.
    touch({middle(gainIcon(397, 299)) - Vec2{0, 120}, middle(gainIcon(398, 298)), middle(gainIcon(399, 297))});
    pilot.wait(1);
    EXPECT_THAT(orders(), IsEmpty());
    EXPECT_TRUE(collectable(397, 299) && collectable(398, 298) && collectable(399, 297));
    EXPECT_NE(map().getTile(), centre) << "the drag scrolled the map";

    // Closes the menu that the tap opened and brings the map back to its old centre. Otherwise the
    // checks at the end would see that menu and the scrolled tile.
    map().removeTip();
    world->jumpTo(centre.x, centre.y);
    pilot.wait(0.5);
    // Now the touch begins on an icon. It goes from the first to the third with no point between,
    // so the middle harvest is left for a touch of its own, and the orders follow as 397, 399,
    // 398.
    touch({middle(gainIcon(397, 299)), middle(gainIcon(399, 297))});
    EXPECT_EQ(gainIcon(397, 299), nullptr);
    EXPECT_EQ(gainIcon(399, 297), nullptr);
    ASSERT_NE(gainIcon(398, 298), nullptr) << "the finger jumped past it";
    touch({middle(gainIcon(398, 298))});
    pilot.wait(0.1);
    EXPECT_THAT(orders(), ElementsAre(json::parse(R"({"_method": "Cage.gainFish", "x": 397, "y": 299})"),
                                      json::parse(R"({"_method": "Cage.gainFish", "x": 399, "y": 297})"),
                                      json::parse(R"({"_method": "Cage.gainFish", "x": 398, "y": 298})")));
    EXPECT_EQ(map().getTile(), centre);
    EXPECT_EQ(menu(), nullptr);
}

TEST_F(CageIconsTest, AHarvestAndATheftAreCreditedAndTheTheftCostsEnergy) {
    show(cage(397, 299, 70001, -5, 100) + ", " + cage(398, 298, 9, -5, 100));
    const Node* ownCage = drawn(397, 299).node;
    // One point of energy is too little for a theft, two are enough.
    stores.user().updateEnergy(1);
    touch({middle(gainIcon(398, 298))});
    EXPECT_THAT(toasts, ElementsAre(std::string(client.texts()[Text::notEnoughEnergy])));
    EXPECT_NE(gainIcon(398, 298), nullptr) << "the icon stays";
    EXPECT_FALSE(collectable(398, 298)) << "but no longer answers";

    stores.user().updateEnergy(2);
    // Draws the cage anew, after which its icon answers again.
    map().updatePoint(398, 298);
    touch({middle(gainIcon(398, 298))});
    touch({middle(gainIcon(397, 299))});
    pilot.wait(0.1);
    EXPECT_THAT(orders(), ElementsAre(json::parse(R"({"_method": "Cage.stealFish", "x": 398, "y": 298})"),
                                      json::parse(R"({"_method": "Cage.gainFish", "x": 397, "y": 299})")));

    // Read just before the answers, whose food is an amount to add: 230 and 115 raise the store by
    // 345.
    const std::int64_t food = stores.user().getFood();
    answer(fmt::format(R"({{"_method": "Cage.gainFish", "food": 230, "cage": {}}})", cage(397, 299, 70001, 180, 100)));
    answer(fmt::format(R"({{"_method": "Cage.stealFish", "food": 115, "energy": 0, "energy_time": {},
                           "cage": {}}})",
                       NOW, cage(398, 298, 9, 180, 100)));
    EXPECT_EQ(stores.user().getFood(), food + 230 + 115);
    EXPECT_EQ(stores.user().getEnergy(), 0);
    EXPECT_EQ(stores.world().getObject(397, 299)->fish->gain_time, NOW + 180);
    // The node was noted before the touches, so the same pointer means that neither tap nor answer
    // built the cage again.
    EXPECT_EQ(drawn(397, 299).node, ownCage) << "the cage stays as the tap left it";
}

TEST_F(CageIconsTest, AHungryFishIsFedWhenTheBagHoldsAMealAndElseTheStoreIsOffered) {
    show(cage(397, 299, 70001, 30, -10) + ", " + cage(398, 298, 70002, 30, -10));
    // One short of the three that a meal takes, so no order goes out and the question leads to the
    // store.
    stores.goods().setData({{2095, 2}});
    touch({middle(hungrySign(397, 299))});
    EXPECT_THAT(orders(), IsEmpty());
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.1);
    const auto* store = dynamic_cast<const SceneStore*>(client.director().runningScene());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->tab(), SceneStore::fish);
    // Leaves the store, so that the next touch reaches the map again.
    client.director().pop();
    pilot.wait(0.1);

    stores.goods().setData({{2095, 3}});
    touch({middle(hungrySign(398, 298))});
    pilot.wait(0.1);
    EXPECT_THAT(orders(), ElementsAre(json::parse(R"({"_method": "Cage.feedFish", "x": 398, "y": 298})")));
    EXPECT_EQ(hungrySign(398, 298), nullptr);
    EXPECT_EQ(fishOf(398, 298).getSprite().color(), (Color3{255, 255, 255}));
    // Sign and colour change at the tap, but the bag waits. The answer's num is the new count, not
    // the amount used, so 3 becomes 0.
    EXPECT_EQ(stores.goods().getGoodsNum(2095), 3) << "the answer sets the bag";

    answer(fmt::format(R"({{"_method": "Cage.feedFish", "gid": 2095, "num": 0, "cage": {}}})",
                       cage(398, 298, 70002, 40, 300)));
    EXPECT_EQ(stores.goods().getGoodsNum(2095), 0);
    EXPECT_EQ(hungrySign(398, 298), nullptr);
}

} // namespace
} // namespace vz::test
