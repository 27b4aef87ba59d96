#include "support/ClockedSea.h"

#include "view/world/ObjectLayer.h"
#include "view/world/World.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;

/// Fish 3001: food every 180 s, hungry after 300 s, three feed a meal; at the server's speed a tenth of that.
constexpr int FISH = 3001;
constexpr int FEED = 2095;
constexpr double GROWS = 18;
constexpr double HUNGERS = 30;

class CageRoad : public ClockedSea {
protected:
    /// Two free tiles that stand clear of the castle and of the heads-up display round the middle of the window.
    [[nodiscard]] std::vector<world::Tile> freeTiles() const {
        const world::Tile castle = world().getCoordinate();
        std::vector<world::Tile> free;
        for (const world::Tile tile :
             {world::Tile{castle.x - 1, castle.y - 1}, world::Tile{castle.x - 2, castle.y - 1},
              world::Tile{castle.x - 1, castle.y - 2}, world::Tile{castle.x - 2, castle.y - 2},
              world::Tile{castle.x - 3, castle.y - 1}, world::Tile{castle.x - 1, castle.y - 3}}) {
            if (!world().getObject(tile.x, tile.y) && free.size() < 2) free.push_back(tile);
        }
        return free;
    }

    /// Places a cage on the empty tile and stocks it from the bag, each through the tile's ring menu.
    void placeAndStock(world::Tile tile) {
        ASSERT_TRUE(tapTile(tile));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("icon_place"));
        pilot->wait(0.5);
        ASSERT_TRUE(pilot->tap("btn_confirm"));
        ASSERT_TRUE(waitFor([&] { return world().getCages().contains(world::getId(tile.x, tile.y)); }));
        pilot->wait(0.5);

        ASSERT_TRUE(tapTile(tile));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("icon_breed"));
        pilot->wait(0.3);
        ASSERT_TRUE(pilot->tap("btn_myFish"));
        pilot->wait(0.1);
        ASSERT_TRUE(tapText(said(static_cast<Text>(client->rules().fishes.find(FISH)->name))));
        ASSERT_TRUE(waitFor([&] { return world().getObject(tile.x, tile.y)->fish.has_value(); }));
        EXPECT_THAT(orders(),
                    ElementsAre(json{{"_method", "World.putCage"}, {"lv", 1}, {"x", tile.x}, {"y", tile.y}},
                                json{{"_method", "Cage.putFish"}, {"x", tile.x}, {"y", tile.y}, {"gid", FISH}}));
    }

    [[nodiscard]] Node* cageChild(world::Tile tile, std::string_view name) const {
        const ObjectLayer::Entry* cage = map().world().objects()->entry(world::getId(tile.x, tile.y));
        return cage ? cage->node->find(name) : nullptr;
    }
    [[nodiscard]] Vec2 middle(world::Tile tile, std::string_view name) const {
        return cageChild(tile, name)->worldBox().center();
    }

    /// A drag away and a jump back, after which the map draws its window anew from a fetch.
    void lookAway(world::Tile back) {
        for (int drag = 0; drag < 3; ++drag) {
            pilot->drag({520, 350}, {120, 550});
            pilot->wait(0.5);
        }
        map().jumpTo(back.x, back.y);
        pilot->wait(1);
    }
};

TEST_F(CageRoad, TwoCagesStockedHarvestedBySwipeFedAndHarvestedByTapLeaveWhatAFreshLoginShows) {
    const std::vector<world::Tile> tiles = freeTiles();
    ASSERT_EQ(tiles.size(), 2U);
    const world::Tile a = tiles[0];
    const world::Tile b = tiles[1];
    const Totals before = totals();
    ASSERT_NO_FATAL_FAILURE(placeAndStock(a));
    ASSERT_NO_FATAL_FAILURE(placeAndStock(b));
    map().jumpTo(a.x, a.y);
    pilot->wait(0.5);

    // Both harvests are ready before the fish go hungry: one finger gathers them.
    pass(GROWS);
    ASSERT_NE(cageChild(a, "cage_gain"), nullptr);
    ASSERT_NE(cageChild(b, "cage_gain"), nullptr);
    pilot->drag(middle(a, "cage_gain"), middle(b, "cage_gain"));
    EXPECT_EQ(cageChild(a, "cage_gain"), nullptr);
    EXPECT_EQ(cageChild(b, "cage_gain"), nullptr);
    EXPECT_THAT(orders(), ElementsAre(json{{"_method", "Cage.gainFish"}, {"x", a.x}, {"y", a.y}},
                                      json{{"_method", "Cage.gainFish"}, {"x", b.x}, {"y", b.y}}));
    ASSERT_TRUE(waitFor([&] { return totals().food > before.food; }));
    const std::int64_t harvest = (totals().food - before.food) / 2;
    EXPECT_GT(harvest, 0);

    // The next harvests are not grown when the fish go hungry, and stand still until they are fed.
    pass(HUNGERS - GROWS);
    lookAway(a);
    ASSERT_NE(cageChild(a, "cage_hungry"), nullptr);
    ASSERT_NE(cageChild(b, "cage_hungry"), nullptr);
    pilot->tap(middle(a, "cage_hungry"));
    pilot->tap(middle(b, "cage_hungry"));
    EXPECT_THAT(orders(), ElementsAre(json{{"_method", "Cage.feedFish"}, {"x", a.x}, {"y", a.y}},
                                      json{{"_method", "Cage.feedFish"}, {"x", b.x}, {"y", b.y}}));
    ASSERT_TRUE(waitFor([&] { return totals().bag[FEED] == before.bag.at(FEED) - 2 * 3; }));

    // What was left of the growth when they went hungry comes after the meal; a tap takes each harvest.
    pass(2 * GROWS - HUNGERS);
    lookAway(a);
    ASSERT_NE(cageChild(a, "cage_gain"), nullptr);
    ASSERT_NE(cageChild(b, "cage_gain"), nullptr);
    pilot->tap(middle(a, "cage_gain"));
    pilot->tap(middle(b, "cage_gain"));
    EXPECT_THAT(orders(), ElementsAre(json{{"_method", "Cage.gainFish"}, {"x", a.x}, {"y", a.y}},
                                      json{{"_method", "Cage.gainFish"}, {"x", b.x}, {"y", b.y}}));
    ASSERT_TRUE(waitFor([&] { return totals().food == before.food + 4 * harvest; }));

    const Totals after = totals();
    EXPECT_EQ(after.storedCages, (std::map<int, std::int64_t>{{1, before.storedCages.at(1) - 2}}));
    EXPECT_FALSE(after.bag.contains(FISH)) << "both fish of the bag swim in the cages";
    EXPECT_EQ(after.cages.size(), 2U);
    ASSERT_NO_FATAL_FAILURE(logInAfresh());
    EXPECT_EQ(totals(), after);
}

} // namespace
} // namespace vz::test
