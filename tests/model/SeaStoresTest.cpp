/*
 * Checks the stores of the sea map: cached objects, cages, bookmarks, marches and the merchant
 * ship. The first tests build a single store by hand and need no login. The Marches tests log in
 * and send march records through the march store, which changes the world, the buffs and the
 * merchant and calls the view; the recorded calls are compared in their order. Points on the map
 * are found by tile, so an object larger than one tile must answer and vanish as a whole.
 */
#include "StoreFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

WorldObject object(int oid, int x, int y, int size = 1, std::int64_t uid = 0, std::int64_t mid = 0) {
    return {.oid = oid, .x = x, .y = y, .size = size, .uid = uid, .mid = mid};
}

// The tests below use action 1 for a fleet setting out, 2 for one at work at its target and 3 for
// one returning; a result is given only where a fight was decided.
MarchRecord march(std::int64_t id, int type, int action, std::int64_t uid, int toX, int toY,
                  std::optional<int> result = {}) {
    return {.id = id, .uid = uid, .type = type, .action = action, .result = result, .to_x = toX, .to_y = toY};
}

TEST(ObjectCache, AnObjectAnswersForEveryTileOfItsSquare) {
    WorldProxy world;
    world.addObject(object(world::OBJECT_CASTLE, 10, 20, 3));
    // A size of 3 at 10 20 covers x 10 to 12 and y 20 to 22, so 13 is just outside. With the third
    // argument true only the corner tile answers.
    EXPECT_NE(world.getObject(12, 22), nullptr);
    EXPECT_NE(world.getObject(10, 20, true), nullptr);
    EXPECT_EQ(world.getObject(12, 22, true), nullptr);
    EXPECT_EQ(world.getObject(13, 20), nullptr);

    // Any tile of the square will do, and all nine go with it, so no tile is left pointing to a
    // removed object.
    world.removeObject(11, 21);
    EXPECT_EQ(world.cachedTiles(), 0U);
}

TEST(ObjectCache, AWindowFetchReplacesOnlyWhatLiesInTheWindow) {
    WorldProxy world;
    for (int at = 0; at <= 12; ++at) world.addObject(object(world::OBJECT_METAL, at, at));
    world.addObject(object(world::OBJECT_CASTLE, 9, 0, 3));
    // The window is centred on 2 2 and reaches 8 tiles each way, borders included, so it ends at
    // 10: tile 10 10 is emptied and 11 11 stays.
    world.addObjects(2, 2, 8, std::vector{object(world::OBJECT_OIL, 5, 5)});
    EXPECT_EQ(world.getObject(5, 5)->oid, world::OBJECT_OIL);
    EXPECT_EQ(world.getObject(3, 3), nullptr);
    EXPECT_EQ(world.getObject(10, 10), nullptr);
    EXPECT_NE(world.getObject(11, 11), nullptr);
    // The castle keeps the tiles of its square that lie outside.
    EXPECT_EQ(world.getObject(10, 0), nullptr);
    EXPECT_NE(world.getObject(11, 0), nullptr);

    // An empty answer for a far window must leave the rest alone. Six tiles remain: the oil, the
    // metals at 11 and 12, and the castle's three tiles with x = 11.
    world.addObjects(600, 600, 3, {});
    EXPECT_EQ(world.cachedTiles(), 6U);
}

TEST(OwnCages, KeepAStockByLevelAndAnswerTheRingMenusQuestions) {
    Log quiet;
    const Rules rules = packagedRules(quiet);
    CageProxy cages(rules);
    cages.setData(std::vector<StoredCage>{{1, 2}, {2, 0}});
    // The entry of 0 was not taken over by setData, and resetCage changes only levels in stock, so
    // this call adds nothing.
    cages.resetCage(2, 5);
    EXPECT_THAT(cages.getData(), SizeIs(1));
    cages.addCage(2, 1);
    // A level set to 0 loses its entry, while addCage before it made a new one for level 2.
    cages.resetCage(1, 0);
    EXPECT_THAT(cages.getData(), ElementsAre(Field(&StoredCage::lv, 2)));

    WorldObject cage = object(world::OBJECT_CAGE, 5, 5);
    cage.lv = 7;
    // Full life comes from the rules for level 7; a single point below it already counts as
    // broken.
    cage.value = rules.cages.find(7)->life;
    EXPECT_FALSE(cages.isBroken(cage));
    EXPECT_FALSE(CageProxy::isOccupy(cage));
    EXPECT_TRUE(CageProxy::isEmpty(cage));
    cage.value -= 1;
    EXPECT_TRUE(cages.isBroken(cage));
}

TEST(Bookmarks, HoldOneToATileNewestFirst) {
    CollectionProxy saved;
    saved.addPoint({1, 1, 1, "home"});
    saved.addPoint({2, 2, 3, "foe"});
    // Replaces the bookmark on the same tile and moves it to the front, ahead of the later "foe".
    saved.changePoint({1, 1, 2, "friend"});
    EXPECT_THAT(saved.getData(), ElementsAre(Field(&SavedPoint::name, "friend"), Field(&SavedPoint::name, "foe")));
    EXPECT_TRUE(saved.isCollected({1, 1, 3, "other"}));
    // isCollected asks for the tile alone, but isSame wants the type and the name to match too;
    // here only the type differs.
    EXPECT_FALSE(saved.isSame({1, 1, 3, "friend"}));
    EXPECT_TRUE(saved.isSame({1, 1, 2, "friend"}));
    saved.deletePoint({2, 2});
    EXPECT_THAT(saved.getData(), SizeIs(1));
}

class Marches : public StoreTest {
protected:
    void SetUp() override { login(); }
};

TEST_F(Marches, AReturningFleetSettlesWhatItDidAtItsTarget) {
    WorldProxy& world = stores.world();
    world.addObject(object(world::OBJECT_MONSTER_1, 20, 20, 2));
    // The target 21 21 is not the monster's corner but a tile of its square of 2, and the win
    // still removes it from the cache.
    stores.march().update(march(1, world::MARCH_TYPE_ATTACK_MONSTER, 3, OWN_UID, 21, 21, world::MARCH_RESULT_WIN));
    EXPECT_EQ(world.getObject(20, 20), nullptr);

    world.addObject(object(world::OBJECT_MONSTER_1, 20, 20, 2));
    // Another's defeat is only drawn; the same defeat of the own fleet in the next call also gives
    // a toast and a tip.
    stores.march().update(march(2, world::MARCH_TYPE_ATTACK_MONSTER, 3, 5, 20, 20, world::MARCH_RESULT_DIE));
    stores.march().update(march(3, world::MARCH_TYPE_ATTACK_MONSTER, 3, OWN_UID, 20, 20, world::MARCH_RESULT_DIE));

    // The camp belongs to fleet 88, so taking it must remove the tip of 88 and not that of the
    // attacking fleet 4.
    world.addObject(object(world::OBJECT_CAMP, 30, 30, 1, 5, 88));
    stores.march().update(march(4, world::MARCH_TYPE_ATTACK_CAMP, 3, 5, 30, 30, world::MARCH_RESULT_VICTORY));
    EXPECT_EQ(world.getObject(30, 30), nullptr);

    // Nothing is cached at 40 40 yet, so no request is sent. Once the metal is there, the same
    // return asks the server for the point, which explains the single request below.
    stores.march().update(march(5, world::MARCH_TYPE_GATHER, 3, 5, 40, 40));
    world.addObject(object(world::OBJECT_METAL, 40, 40));
    stores.march().update(march(6, world::MARCH_TYPE_GATHER, 3, 5, 40, 40));

    EXPECT_THAT(view.calls,
                ElementsAre("addMarch 1", "addMarchTip 1", "addMarch 2", "addMarch 3", "toast 13303", "addMarchTip 3",
                            "addMarch 4", "removeMarchTip 88", "addMarch 5", "addMarch 6"));
    EXPECT_THAT(requests.sent, ElementsAre("World.getPoint 40 40"));
}

TEST_F(Marches, AFleetAtWorkHoldsItsTargetAndStopsSailing) {
    stores.world().addObject(object(world::OBJECT_OIL, 40, 40));
    stores.march().update(march(7, world::MARCH_TYPE_GATHER, 2, 5, 40, 40));
    stores.march().update(march(8, world::MARCH_TYPE_CAMP, 2, 5, 90, 90));
    // Fleet 7 has a cached target, so the tile is redrawn before the fleet is taken off the sea;
    // fleet 8 has none and is only taken off.
    EXPECT_THAT(view.calls, ElementsAre("updatePoint 40 40", "removeMarch 7", "removeMarch 8"));
    // The target takes over the id of the march and the uid of its owner, which marks it as held.
    EXPECT_EQ(stores.world().getObject(40, 40)->mid, 7);
    EXPECT_EQ(stores.world().getObject(40, 40)->uid, 5);
}

TEST_F(Marches, OnlyTheOwnBattleMarchesEndThePeace) {
    const auto peace = [this] { return stores.buffs().getBuffById(1)->buff.has_value(); };
    // Own, but aimed at a cage, so the peace holds; the next march is a battle march, but
    // another's. Both conditions must be met, as in the third.
    stores.march().update(march(1, world::MARCH_TYPE_SCOUT_CAGE, 1, OWN_UID, 9, 9));
    stores.march().update(march(2, world::MARCH_TYPE_ATTACK_CASTLE, 1, 70002, 9, 9));
    EXPECT_TRUE(peace());
    stores.march().update(march(3, world::MARCH_TYPE_SCOUT_CASTLE, 1, OWN_UID, 9, 9));
    EXPECT_FALSE(peace());
}

TEST_F(Marches, NothingIsDrawnBeforeTheWorldSceneIsHandedOver) {
    // Without a view the return is not settled: the monster stays in spite of the win, though the
    // march itself is still kept and counted.
    stores.march().init(nullptr);
    stores.world().addObject(object(world::OBJECT_MONSTER_1, 20, 20));
    stores.march().update(march(1, world::MARCH_TYPE_ATTACK_MONSTER, 3, OWN_UID, 20, 20, world::MARCH_RESULT_WIN));
    EXPECT_NE(stores.world().getObject(20, 20), nullptr);
    // Read through the class, so the number is shared by all MarchProxy objects, and the 1 holds
    // only if it starts from 0 in this test.
    EXPECT_EQ(MarchProxy::getMarchCount(), 1);
}

TEST_F(Marches, TheMerchantShipKeepsItsLastVoyageHoldAndPortPrices) {
    MerchantProxy& ship = stores.merchant();
    EXPECT_FALSE(ship.isMarching());
    // Not the own uid, so the own ship must not move.
    stores.march().updateMerchant({.uid = 3, .to_x = 200, .to_y = 200, .end_time = 1800000100});
    EXPECT_TRUE(ship.isAtHome());
    stores.march().updateMerchant(
        {.uid = OWN_UID, .from_x = 400, .from_y = 300, .to_x = 200, .to_y = 200, .end_time = 1800000100});
    EXPECT_EQ(ship.getMarch().id, "uid_70001");
    EXPECT_FALSE(ship.isInPort(200, 200));
    // The clock now equals the end time exactly, and that already counts as arrived; a moment
    // before, the ship was in no port there.
    stores.system().setServerTime(1800000100);
    EXPECT_TRUE(ship.isInPort(200, 200));

    // Goods with a count of 0 are not listed. For kind 7 the second call replaces 20 by 25, not
    // adding to it, and as it names no price the 15 stays.
    ship.updateGoods(4, 0);
    ship.updateGoods(9, 0);
    ship.updateGoods(7, 20, 15);
    ship.updateGoods(7, 25);
    EXPECT_THAT(ship.getGoods(), ElementsAre(Field(&CargoEntry::price, 15)));
    EXPECT_EQ(ship.getLoad(), 25);

    const std::int64_t port = world::getId(200, 200);
    // A port that has no end time yet counts as expired. The time set next lies 100 seconds after
    // the clock.
    EXPECT_TRUE(ship.hasExpired(port));
    ship.setEndTime(port, 1800000200);
    ship.setSelling(port, {{7, 30}});
    EXPECT_FALSE(ship.hasExpired(port));
    EXPECT_EQ(ship.getSelling(port).at(7), 30);
    EXPECT_THAT(ship.getBuying(port), IsEmpty());
}

} // namespace
} // namespace vz::test
