/*
 * Checks the orders given to a fleet under way: quickening it, and recalling it with an item or
 * with gold. The fixture sends out one march and keeps the push that announced it, whose id and
 * times the tests work from. Each order is then tried with the bag and gold set to the exact
 * amounts of the case, so a refusal shows which check comes first.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// A newcomer's fleet under way to a free stretch of sea, with his bag and gold as the tests set them.
class FleetOrders : public testing::Test {
protected:
    FleetOrders() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) {
        const Json login = client_.logIn(uid_);
        const int x = login["castle"]["x"].get<int>() + 8;
        const int y = login["castle"]["y"];
        // Checked with EXPECT because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_EQ(client_.ask("March.go", {{"type", 5}, {"x", x}, {"y", y}, {"army", {{"8001", 50}}}}),
                  (Json{{"_method", "March.go"}}));
        // Keeps the march as it was first announced; its end_time is out of date once an order
        // changes the voyage.
        march_ = client_.awaitOwnMarch(uid_);
    }

    // Sets the count and the gold outright and does not add to them, so a count of 0 empties the
    // stack.
    void hold(int gid, std::int64_t num, std::int64_t gold) {
        server_.server().withGame([&](Game& game) {
            Lord& lord = game.state().lord(uid_);
            lord.bag[gid] = num;
            lord.user.gold = gold;
        });
    }

    // The server must come first, since the members after it are initialised from it.
    ServerUnderTest server_{{.seed = 8}};
    std::int64_t uid_;
    GameClient client_;
    Json march_;
};

TEST_F(FleetOrders, ItemsShortenTheVoyageAndCostAnItemOrTheirPrice) {
    const std::int64_t now = server_.now();
    const std::int64_t left = march_["end_time"].get<std::int64_t>() - now;
    // With more than two seconds left, the halved voyage still ends after now and can be told from
    // a finished one.
    ASSERT_GT(left, 2);
    hold(2119, 1, 1000);
    const Json fair = client_.ask("March.quickenByProps", {{"id", march_["id"]}, {"gid", 2119}});
    EXPECT_EQ(fair["gid"], 2119);
    EXPECT_EQ(fair["num"], 0);
    // The half is rounded up: 7 seconds left become 4.
    EXPECT_EQ(fair["march"]["end_time"], now + (left + 1) / 2) << "a fair wind halves what is left";
    EXPECT_EQ(client_.awaitOwnMarch(uid_)["end_time"], fair["march"]["end_time"]);

    EXPECT_EQ(client_.ask("March.quickenByProps", {{"id", march_["id"]}, {"gid", 2119}})["code"], 13967);
    // The gale is paid with all of the 1,000 gold, no item of its kind being needed.
    const Json gale = client_.ask("March.quickenByGold", {{"id", march_["id"]}, {"gid", 2120}});
    EXPECT_EQ(gale["gold"], 0);
    EXPECT_EQ(gale["march"]["end_time"], now) << "a gale ends the voyage now";
}

TEST_F(FleetOrders, RefusesWhatTheLordCannotPayOrDoesNotHold) {
    hold(2119, 0, 599);
    // Item 2106 serves for recalls and cannot quicken. The unknown march 999999 is answered with
    // 13964 when quickening, as the gold is checked before the march; a recall is cheap enough for
    // 599 gold, so there the missing march shows.
    const std::vector<std::pair<Json, int>> cases{
        {{{"_method", "March.quickenByGold"}, {"id", march_["id"]}, {"gid", 2119}}, 13964},
        {{{"_method", "March.quickenByProps"}, {"id", march_["id"]}, {"gid", 2119}}, 13967},
        {{{"_method", "March.quickenByProps"}, {"id", march_["id"]}, {"gid", 2106}}, 13966},
        {{{"_method", "March.quickenByGold"}, {"id", 999999}, {"gid", 2119}}, 13964},
        {{{"_method", "March.recallByGold"}, {"id", 999999}}, 13971},
    };
    for (const auto& [fields, code] : cases) {
        // A copy, because the method's name travels in the same object and is taken out before
        // sending.
        Json ask = fields;
        const std::string method = ask["_method"];
        ask.erase("_method");
        EXPECT_EQ(client_.ask(method, ask)["code"], code) << fields;
    }
    EXPECT_EQ(client_.ask("User.login")["user"]["gold"], 599) << "nothing was charged";
    // With the item in the bag, the check gets as far as the missing march.
    hold(2119, 1, 0);
    EXPECT_EQ(client_.ask("March.quickenByProps", {{"id", 999999}, {"gid", 2119}})["code"], 13971);
}

TEST_F(FleetOrders, ARecalledFleetTurnsWhereItIsAndSailsHomeAsLongAsItSailedOut) {
    const std::int64_t whole = march_["end_time"].get<std::int64_t>() - march_["begin_time"].get<std::int64_t>();
    server_.advance(1);
    // Without the item, the recall costs 50 of the 60 gold.
    hold(2106, 0, 60);
    const Json recalled = client_.ask("March.recallByGold", {{"id", march_["id"]}});
    EXPECT_EQ(recalled["gold"], 10);
    const Json back = client_.awaitOwnMarch(uid_);
    EXPECT_EQ(back["action"], 3);
    // It sailed for one second, so it is home in one.
    EXPECT_EQ(back["end_time"], server_.now() + 1);
    // begin_time therefore lies in the past: for a voyage of 20 seconds it is 19 seconds before
    // now.
    EXPECT_EQ(back["end_time"].get<std::int64_t>() - back["begin_time"].get<std::int64_t>(), whole)
        << "the way home is dated as the whole way, so that the ship is drawn where it turned";
    // The empty stack is reported before the march's state, so the bag is filled to reach the next
    // refusal.
    EXPECT_EQ(client_.ask("March.recallByProps", {{"id", march_["id"]}})["code"], 13967);
    hold(2106, 1, 0);
    EXPECT_EQ(client_.ask("March.recallByProps", {{"id", march_["id"]}})["code"], 13971) << "it is on its way home";

    server_.advance(1);
    EXPECT_EQ(client_.await("March.armyBack")["army"], (Json::array({{{"aid", 8001}, {"num", 50}}})));
}

TEST_F(FleetOrders, TheMerchantShipIsQuickenedOnlyWhileItSails) {
    hold(2119, 1, 0);
    // With no ship at sea the order is refused and the item stays in the bag, where the later call
    // uses it.
    EXPECT_EQ(client_.ask("Merchant.quickenByProps", {{"gid", 2119}})["code"], 13971);
    // Places a ship directly in the state, with 100 seconds to sail, under a key equal to its id.
    server_.server().withGame([&](Game& game) {
        game.state().merchantMarches["uid_" + std::to_string(uid_)] = {.uid = uid_,
                                                                       .from_x = 10,
                                                                       .from_y = 10,
                                                                       .to_x = 20,
                                                                       .to_y = 20,
                                                                       .begin_time = server_.now(),
                                                                       .end_time = server_.now() + 100,
                                                                       .id = "uid_" + std::to_string(uid_)};
    });
    const Json fair = client_.ask("Merchant.quickenByProps", {{"gid", 2119}});
    EXPECT_EQ(fair["march"]["end_time"], server_.now() + 50);
    EXPECT_EQ(fair["num"], 0);
}

} // namespace
} // namespace vz::test
