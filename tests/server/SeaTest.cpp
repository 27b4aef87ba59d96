/*
 * Plays the sea's commands from the client's side: cages and their fish, robbery, moving the
 * castle, and the merchant ship. Places are computed from the castle's position at login, and
 * times from the server's clock read just before a command. The expected numbers are exact, so
 * they hold only while the clock stands still between the calls to advance. Refusals are asked for
 * in between, to show that they leave the state as it was.
 */
#include "Peer.h"

#include "config/SeaRules.h"

#include <limits>
#include <set>

namespace vz::test {
namespace {

// A login answer with the castle's anchor, the corner with the lowest x and y. The castle covers 3
// by 3 tiles from there, so x + 3 is the first column beside it.
struct Lordship {
    Json login;
    int x = 0;
    int y = 0;
};

Lordship logIn(ServerUnderTest& server, GameClient& client, std::string_view device) {
    Lordship lord{client.logIn(server.newLord(device))};
    lord.x = lord.login["castle"]["x"];
    lord.y = lord.login["castle"]["y"];
    return lord;
}

/// The anchor of a free 3 by 3 place in the window round (x, y), as the server describes it.
std::optional<std::pair<int, int>> freePlace(GameClient& client, int x, int y) {
    const Json answer = client.ask("World.getObjects", {{"x", x}, {"y", y}});
    // Holds each tile that an object covers, not just its anchor, so a size 3 object adds nine
    // entries.
    std::set<std::pair<int, int>> taken;
    for (const Json& object : answer["objects"]) {
        const int size = object["size"];
        for (int dx = 0; dx < size; ++dx) {
            for (int dy = 0; dy < size; ++dy) taken.insert({object["x"].get<int>() + dx, object["y"].get<int>() + dy});
        }
    }
    // Tries 400 anchors, column by column, and takes the first whose nine tiles are free.
    for (int ax = x - 10; ax < x + 10; ++ax) {
        for (int ay = y - 10; ay < y + 10; ++ay) {
            bool free = true;
            // One counter walks the square: d = 5 gives the offset (2, 1).
            for (int d = 0; d < 9; ++d) free = free && !taken.contains({ax + d % 3, ay + d / 3});
            if (free) return std::pair{ax, ay};
        }
    }
    return std::nullopt;
}

// Follows one cage through its life on a single clock: stocked at 0, harvested at 180, hungry from
// 300, fed at 380.
TEST(Sea, ACageIsPlacedStockedHarvestedFedAndTakenBack) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Lordship lord = logIn(server, client, "device-a");
    const int cx = lord.x + 3;
    const int cy = lord.y + 1;

    const Json placed = client.ask("World.putCage", {{"lv", 1}, {"x", cx}, {"y", cy}});
    EXPECT_EQ(placed["lv"], 1);
    EXPECT_EQ(placed["num"], 2) << "three in stock at the start";
    EXPECT_EQ(placed["cage"]["oid"], 1001);
    EXPECT_EQ(placed["cage"]["uid"], lord.login["user"]["uid"]);
    EXPECT_EQ(placed["cage"]["value"], 100) << "a level-1 cage at full life";
    EXPECT_FALSE(placed["cage"].contains("fish"));
    EXPECT_EQ(client.ask("World.putCage", {{"lv", 1}, {"x", cx}, {"y", cy}})["code"], 13960) << "the tile is taken";
    EXPECT_EQ(client.ask("World.putCage", {{"lv", 1}, {"x", 600}, {"y", 600}})["code"], 13960) << "the centre";

    // Taken just before the fish goes in, as both of its times count from that moment.
    const std::int64_t start = server.now();
    const Json stocked = client.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3001}});
    EXPECT_EQ(stocked["gid"], 3001);
    EXPECT_EQ(stocked["cage"]["fish"], (Json{{"fid", 3001}, {"gain_time", start + 180}, {"feed_time", start + 300}}));
    EXPECT_EQ(client.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3001}})["code"], 13960) << "already stocked";
    EXPECT_EQ(client.ask("Cage.gainFish", {{"x", cx}, {"y", cy}})["code"], 13971) << "not grown yet";

    const Json joints = client.ask("Cage.getJointCount", {{"x", cx}, {"y", cy}});
    EXPECT_EQ(joints, (Json{{"_method", "Cage.getJointCount"}, {"count", 0}, {"has_castle", true}}));

    server.advance(180);
    const Json gained = client.ask("Cage.gainFish", {{"x", cx}, {"y", cy}});
    // The conversion to an integer drops the fraction: a zone value of 1 gives 228 * 1.05 = 239.4,
    // so 239.
    const std::int64_t food = 228 * (1 + 0.01 + world::getZone(cx, cy) * 0.04);
    EXPECT_EQ(gained["food"], food);
    // The next output is due 180 seconds after the harvest.
    EXPECT_EQ(gained["cage"]["fish"]["gain_time"], start + 360);
    EXPECT_EQ(client.ask("Cage.feedFish", {{"x", cx}, {"y", cy}})["code"], 13960) << "not hungry yet";

    server.advance(200); // hungry at 300, with 60 s of growth left when it went hungry
    const Json fed = client.ask("Cage.feedFish", {{"x", cx}, {"y", cy}});
    EXPECT_EQ(fed["gid"], 2095);
    EXPECT_EQ(fed["num"], 17) << "twenty less the three that the fish eats";
    EXPECT_EQ(fed["cage"]["fish"]["feed_time"], start + 380 + 300);
    // Growth takes up again where it stopped: 360 - 300 leaves 60 seconds, counted from the
    // feeding at 380, which gives 440. The 80 hungry seconds add nothing.
    EXPECT_EQ(fed["cage"]["fish"]["gain_time"], start + 380 + 60);

    const Json back = client.ask("Cage.recycle", {{"x", cx}, {"y", cy}});
    EXPECT_EQ(back, (Json{{"_method", "Cage.recycle"}, {"cageLv", 1}, {"gid", 3001}, {"x", cx}, {"y", cy}}));
    const Json again = client.ask("User.login");
    // The cage is back in stock, three as at the start, and none is left on the sea.
    EXPECT_EQ(again["cage"], (Json::array({{{"lv", 1}, {"num", 3}}})));
    EXPECT_TRUE(again["world_cages"].empty());
}

// Here the harvest itself comes late, at 400, so the next output starts while the fish is already
// hungry.
TEST(Sea, AHarvestTakenAfterTheFishWentHungryGrowsNoFurtherUntilItIsFed) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Lordship lord = logIn(server, client, "device-a");
    const int cx = lord.x + 3;
    const int cy = lord.y + 1;
    (void)client.ask("World.putCage", {{"lv", 1}, {"x", cx}, {"y", cy}});
    const std::int64_t start = server.now();
    (void)client.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3001}});

    server.advance(400); // ready at 180, hungry since 300
    const Json gained = client.ask("Cage.gainFish", {{"x", cx}, {"y", cy}});
    // The time is set from the moment of hunger, 300 + 180 = 480, so that the distance between the
    // two times still tells how much growth is left.
    EXPECT_EQ(gained["cage"]["fish"]["gain_time"], start + 300 + 180) << "the next output stood still from 300";
    EXPECT_EQ(client.ask("Cage.gainFish", {{"x", cx}, {"y", cy}})["code"], 13971);

    const Json fed = client.ask("Cage.feedFish", {{"x", cx}, {"y", cy}});
    // The remaining 480 - 300 = 180 seconds start at the feeding, which gives 580.
    EXPECT_EQ(fed["cage"]["fish"]["gain_time"], start + 400 + 180) << "a whole output from the feeding";
    EXPECT_EQ(fed["cage"]["fish"]["feed_time"], start + 400 + 300);
}

// Buys one fish and releases it, then stocks another from the bag and takes it home.
TEST(Sea, AFishIsBoughtForStoneReleasedForHalfAndTakenHome) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Lordship lord = logIn(server, client, "device-a");
    const int cx = lord.x + 3;
    const int cy = lord.y;
    (void)client.ask("World.putCage", {{"lv", 1}, {"x", cx}, {"y", cy}});
    const std::int64_t stone = lord.login["user"]["stone"];

    const Json bought = client.ask("Cage.putFishByStone", {{"x", cx}, {"y", cy}, {"gid", 3002}});
    ASSERT_TRUE(bought.contains("stone"));
    // The purchase answers with the stone left, so the price is the difference from the login.
    const std::int64_t price = stone - bought["stone"].get<std::int64_t>();
    EXPECT_GT(price, 0);
    // This asks for the feed item, not a fish, on a tile where no cage was placed.
    EXPECT_EQ(client.ask("Cage.putFishByStone", {{"x", cx + 1}, {"y", cy}, {"gid", 2095}})["code"], 13971);

    const Json released = client.ask("Cage.releaseFish", {{"x", cx}, {"y", cy}});
    // Unlike the purchase, this answer gives the amount paid back and not the new balance. Integer
    // division drops an odd half.
    EXPECT_EQ(released["stone"], price / 2);
    EXPECT_FALSE(released["cage"].contains("fish"));
    EXPECT_EQ(client.ask("Cage.recycleFish", {{"x", cx}, {"y", cy}})["code"], 13960) << "nothing to take";

    (void)client.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3006}});
    const Json home = client.ask("Cage.recycleFish", {{"x", cx}, {"y", cy}});
    EXPECT_EQ(home["gid"], 3006);
    // Stocking it again works only if the bag holds such a fish.
    EXPECT_EQ(client.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3006}})["cage"]["fish"]["fid"], 3006)
        << "the fish is back in the bag";
}

// Two clients on one server, as owner and thief. The refusals come first, while the fish is still
// growing.
TEST(Sea, AStrangersCageIsRobbedForEnergyAndOnlyWhenReady) {
    ServerUnderTest server;
    GameClient owner(server.gamePort());
    GameClient thief(server.gamePort());
    const Lordship lord = logIn(server, owner, "device-a");
    (void)logIn(server, thief, "device-b");
    const int cx = lord.x + 3;
    const int cy = lord.y + 2;
    (void)owner.ask("World.putCage", {{"lv", 1}, {"x", cx}, {"y", cy}});
    (void)owner.ask("Cage.putFish", {{"x", cx}, {"y", cy}, {"gid", 3006}});
    EXPECT_EQ(thief.ask("Cage.stealFish", {{"x", cx}, {"y", cy}})["code"], 13971);
    EXPECT_EQ(thief.ask("Cage.gainFish", {{"x", cx}, {"y", cy}})["code"], 13971) << "not his to harvest";
    // His own cage gets 13960, while a stranger's cage that is not ready gets 13971.
    EXPECT_EQ(owner.ask("Cage.stealFish", {{"x", cx}, {"y", cy}})["code"], 13960) << "his own";

    server.advance(180);
    const Json stolen = thief.ask("Cage.stealFish", {{"x", cx}, {"y", cy}});
    // The output is cut to a whole number before it is halved: a zone value of 1 gives 38 * 1.05 =
    // 39.9, then 39, then 19.
    EXPECT_EQ(stolen["metal"], static_cast<std::int64_t>(38 * (1 + 0.01 + world::getZone(cx, cy) * 0.04)) / 2);
    // The answer carries the energy left after the theft, the same as a new login shows.
    EXPECT_EQ(stolen["energy"], thief.ask("User.login")["user"]["energy"]);
    // The thief got half, yet the owner finds nothing to harvest until the next output.
    EXPECT_EQ(owner.ask("Cage.gainFish", {{"x", cx}, {"y", cy}})["code"], 13971) << "the output is gone";
}

TEST(Sea, TheCastleMovesToAFreePlaceForAnItemThenForGold) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Lordship lord = logIn(server, client, "device-a");
    // One step to the side overlaps two of the castle's three columns.
    EXPECT_EQ(client.ask("World.teleportByProps", {{"x", lord.x + 1}, {"y", lord.y}})["code"], 13960)
        << "its own tiles are not free";

    // Other lords and objects fill the sea, so a free place has to be looked for and not assumed.
    const auto place = freePlace(client, 40, 40);
    ASSERT_TRUE(place);
    const Json moved = client.ask("World.teleportByProps", {{"x", place->first}, {"y", place->second}});
    EXPECT_EQ(moved["gid"], 2079);
    // The lord started with one such item, which is why the next move by item is refused.
    EXPECT_EQ(moved["num"], 0);
    EXPECT_EQ(moved["castle"]["x"], place->first);
    EXPECT_EQ(moved["castle"]["size"], 3);
    EXPECT_EQ(client.ask("World.getPoint", {{"x", lord.x}, {"y", lord.y}})["point"], nullptr) << "the old place";
    EXPECT_EQ(client.ask("World.teleportByProps", {{"x", lord.x}, {"y", lord.y}})["code"], 13967) << "no item left";

    // Going back to the old place also proves that the first move set its tiles free.
    const Json paid = client.ask("World.teleportByGold", {{"x", lord.x}, {"y", lord.y}});
    EXPECT_EQ(paid["gold"], lord.login["user"]["gold"].get<std::int64_t>() - 2000);
    EXPECT_EQ(client.ask("User.login")["castle"]["x"], lord.x);
    EXPECT_EQ(client.ask("World.douseFire")["code"], 13960) << "nothing burns";
}

// Sends a veteran's ship to the port at (200, 200), then buys and sells there. The market is read
// again on arrival, because the voyage may outlast the price period.
TEST(Sea, TheShipSailsToAPortForWaterAndEnergyAndTradesThereAtThePeriodsPrices) {
    ServerUnderTest server({.start = StartKind::veteran});
    GameClient client(server.gamePort());
    const Lordship lord = logIn(server, client, "device-a");
    const Json& user = lord.login["user"];
    EXPECT_EQ(client.ask("Merchant.buyGoods", {{"x", 200}, {"y", 200}, {"gid", 1}, {"num", 1}})["code"], 13971)
        << "the ship lies at home";
    EXPECT_EQ(client.ask("Merchant.go", {{"x", 201}, {"y", 200}})["code"], 13971) << "no port there";

    const Json market = client.ask("Merchant.getPort", {{"x", 200}, {"y", 200}});
    ASSERT_EQ(market["buying"].size(), 6U);
    EXPECT_EQ(market["selling"].size(), 40U);
    const std::int64_t periodEnd = market["end_time"];
    EXPECT_GT(periodEnd, server.now());
    // A period lasts at most an hour, so its end is never further off than that.
    EXPECT_LE(periodEnd, server.now() + 3600);
    EXPECT_EQ(client.ask("Merchant.getPort", {{"x", 200}, {"y", 200}}), market) << "the same within the period";

    const Json go = client.ask("Merchant.go", {{"x", 200}, {"y", 200}});
    // The cargo already aboard counts towards the cost of the voyage; its kinds are kept to choose
    // a ware below.
    std::int64_t load = 0;
    std::set<int> held;
    for (const Json& cargo : lord.login["merchant_goods"]) {
        load += cargo["num"].get<std::int64_t>();
        held.insert(cargo["gid"].get<int>());
    }
    // Uses the game's own formula, so this checks that the command feeds it the right places and
    // load, not the formula itself.
    const std::int64_t cost = sea::voyageCost({lord.x, lord.y}, {200, 200}, load);
    EXPECT_EQ(go["water"], user["water"].get<std::int64_t>() - cost);
    EXPECT_EQ(go["energy"], user["energy"].get<int>() - 10);
    EXPECT_EQ(go["x"], 200);
    const Json voyage = client.await("March.updated")["march"];
    EXPECT_EQ(voyage["type"], 20);
    EXPECT_EQ(voyage["from_x"], lord.x);
    EXPECT_EQ(voyage["to_x"], 200);
    EXPECT_EQ(client.ask("Merchant.go", {{"x", 400}, {"y", 200}})["code"], 13960) << "still at sea";

    // Moves the clock to the arrival, as trade is refused while the ship is elsewhere.
    server.advance(voyage["end_time"].get<std::int64_t>() - server.now());
    const Json fresh = client.ask("Merchant.getPort", {{"x", 200}, {"y", 200}});
    // With a ware not yet aboard, the counts and the price below come from this purchase alone.
    const auto unheld = std::ranges::find_if(fresh["buying"], [&](const Json& w) { return !held.contains(w["gid"]); });
    ASSERT_NE(unheld, fresh["buying"].end());
    const Json& ware = *unheld;
    const int gid = ware["gid"];
    const std::int64_t price = ware["price"];
    const Json bought = client.ask("Merchant.buyGoods", {{"x", 200}, {"y", 200}, {"gid", gid}, {"num", 4}});
    EXPECT_EQ(bought["num"], 4);
    EXPECT_EQ(bought["price"], price);
    EXPECT_EQ(client.ask("Merchant.buyGoods", {{"x", 200}, {"y", 200}, {"gid", gid}, {"num", 100000}})["code"], 13960)
        << "more than the hold takes";
    EXPECT_EQ(
        client.ask("Merchant.buyGoods",
                   {{"x", 200}, {"y", 200}, {"gid", gid}, {"num", std::numeric_limits<std::int64_t>::max()}})["code"],
        13960)
        << "a count that no hold takes";

    // The selling prices are an object whose keys are the ware numbers written as text.
    const std::int64_t paid = fresh["selling"][std::to_string(gid)];
    const Json sold = client.ask("Merchant.sellGoods", {{"x", 200}, {"y", 200}, {"gid", gid}, {"num", 3}});
    // The tax is 15 percent, rounded down: at a price of 33, three pieces bring 99, of which 14
    // are tax and 85 are paid out.
    EXPECT_EQ(sold["tax"], paid * 3 * 15 / 100);
    EXPECT_EQ(sold["stone"], paid * 3 - paid * 3 * 15 / 100);
    EXPECT_EQ(sold["num"], 1);
    EXPECT_EQ(client.ask("Merchant.sellGoods", {{"x", 200}, {"y", 200}, {"gid", gid}, {"num", 2}})["code"], 13960);
    const Json again = client.ask("User.login");
    // The new ware stands last in the cargo and keeps the price it was bought for.
    EXPECT_EQ(again["merchant_goods"].back(), (Json{{"gid", gid}, {"num", 1}, {"price", price}}));
    // The purchase gives the balance and the sale gives the proceeds, so their sum is the stone
    // now held. The refused trades cost nothing.
    EXPECT_EQ(again["user"]["stone"], bought["stone"].get<std::int64_t>() + sold["stone"].get<std::int64_t>());
}

} // namespace
} // namespace vz::test
