/*
 * Plays a lord's client against a server under test and checks what buffs do: how items grant
 * them, how a shield shows on the castle, and how troop limit and gathering speed follow them. The
 * tests send commands as a player would and compare the answers, and reach into the game state
 * with withGame where a scene has to be set directly. Expected times are whole seconds counted
 * from the server's start, so they depend on how far the test has advanced the clock. Objects near
 * the castle are read once, at login, and the helpers pick targets from that list.
 */
#include "Peer.h"

namespace vz::test {
namespace {

// The clock's first second, which the literal answers below spell out as 1800000000.
constexpr std::int64_t S = ServerUnderTest::START;

/// A newcomer beside a lord of the sea: 5,000 gold, one peace shield (2062) in the bag and no buff running.
class Buffs : public testing::Test {
protected:
    Buffs() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) {
        castle_ = client_.logIn(uid_)["castle"];
        // A snapshot of the sea at login; object() and openSea() search it and do not see later
        // changes.
        objects_ = client_.ask("World.getObjects", {{"x", castle_["x"]}, {"y", castle_["y"]}})["objects"];
    }

    [[nodiscard]] Json login() { return client_.ask("User.login"); }
    // Asks the server anew on each call, so it shows the shield bit as a client sees it now,
    // unlike castle_, which keeps the login answer.
    [[nodiscard]] std::int64_t castleValue() {
        return client_.ask("World.getPoint", {{"x", castle_["x"]}, {"y", castle_["y"]}})["point"]["value"];
    }
    // Edits the lord in place within withGame, past the costs and checks of the commands.
    void change(const std::function<void(Lord&)>& edit) {
        server_.server().withGame([&](Game& game) { edit(game.state().lord(uid_)); });
    }
    // Clears just the shield bit on the sea's castle and leaves the lord's buffs alone. Without
    // it, a castle already protected would make the later check for a shield prove nothing.
    void openCastle() {
        server_.server().withGame(
            [&](Game& game) { game.state().sea.at(castle_["x"], castle_["y"])->value &= ~world::CASTLE_PROTECTED; });
    }
    /// An object near the castle: another lord's castle, or the lowest free point of a kind.
    [[nodiscard]] Json object(int oid) const {
        Json best;
        for (const Json& seen : objects_) {
            // Passes over the lord's own castle and points whose mid is not 0.
            if (seen["oid"] != oid || seen["uid"] == uid_ || seen["mid"] != 0) continue;
            // The strict comparison keeps the first of several objects at the same lowest level.
            // With no match the result stays null, which callers must check.
            if (best.is_null() || seen["lv"] < best["lv"]) best = seen;
        }
        return best;
    }
    /// A tile near the castle where nothing lies.
    [[nodiscard]] Json openSea() const {
        // Tries eight tiles east of the castle in its own row. A tile is taken when an object lies
        // within two tiles of it on both axes: one at distance 5 in that row rules out 4 to 7, so
        // 8 is tried next.
        for (int dx = 4; dx < 12; ++dx) {
            const int x = castle_["x"].get<int>() + dx;
            const int y = castle_["y"].get<int>();
            const bool taken = std::ranges::any_of(objects_, [&](const Json& seen) {
                return std::abs(seen["x"].get<int>() - x) < 3 && std::abs(seen["y"].get<int>() - y) < 3;
            });
            if (!taken) return {{"x", x}, {"y", y}};
        }
        return nullptr;
    }
    // Must stand before uid_ and client_: members are initialised in the order of declaration, and
    // both need the running server.
    ServerUnderTest server_{{.seed = 8}};
    std::int64_t uid_;
    GameClient client_;
    Json castle_;
    Json objects_;
};

TEST_F(Buffs, ItemsFromTheBagOrTheStoreGrantTheirBuffForTheirTimeAndStrength) {
    EXPECT_EQ(client_.ask("Bag.use", {{"gid", 2062}, {"num", 1}}),
              Json::parse(R"({"_method":"Bag.use","gid":2062,"num":0,"food":60000,"stone":60000,"metal":30000,
                              "oil":20000,"buff":{"bid":34,"value":1.0,"begin_time":1800000000,
                              "end_time":1800028800}})"));
    // The item costs 1,500 of the 5,000 gold and runs for 28,800 seconds, eight hours.
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2066}}),
              Json::parse(R"({"_method":"Shop.use","gold":3500,"buff":{"bid":2,"value":0.2,
                              "begin_time":1800000000,"end_time":1800028800}})"));

    // The same strength again runs on longer; another strength takes the place of the running buff from now.
    server_.advance(100);
    // The new eight hours are added to the old end, 1800028800 + 28800, and begin_time stays,
    // although 100 seconds have passed.
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2066}})["buff"],
              Json::parse(R"({"bid":2,"value":0.2,"begin_time":1800000000,"end_time":1800057600})"));
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2067}})["code"], 13964) << "8,000 gold with 2,000 held";
    change([](Lord& lord) { lord.user.gold = 8000; });
    // The stronger buff starts at the present second, 1800000100, and runs 86,400 seconds; the
    // time left on the weaker one is lost.
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2067}}),
              Json::parse(R"({"_method":"Shop.use","gold":0,"buff":{"bid":2,"value":0.5,
                              "begin_time":1800000100,"end_time":1800086500}})"));

    // Goods that grant no buff and are no pack are not used from the store; nothing is taken for them.
    change([](Lord& lord) { lord.user.gold = 5000; });
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2078}})["code"], 13960);
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2130}})["code"], 13960) << "on the buff page, but of no kind";

    const Json after = login();
    EXPECT_EQ(after["user"]["gold"], 5000);
    // One entry stands for buff 2, not two: the replaced buff is gone from the list.
    EXPECT_EQ(after["buff_limit"], Json::parse(R"([{"bid":34,"value":1.0,"begin_time":1800000000,
                                                    "end_time":1800028800},
                                                   {"bid":2,"value":0.5,"begin_time":1800000100,
                                                    "end_time":1800086500}])"));
}

TEST_F(Buffs, AShieldGuardsTheCastleUntilItEndsOrItsLordScoutsOrStrikes) {
    const Json other = object(2001);
    ASSERT_TRUE(other.is_object());
    openCastle();
    ASSERT_EQ(client_.ask("Bag.use", {{"gid", 2062}, {"num", 1}})["buff"]["bid"], 34);
    // Compares the whole value, so no bit but the shield may be set.
    EXPECT_EQ(castleValue(), world::CASTLE_PROTECTED);

    // A second player finds the castle shielded.
    GameClient rival(server_.gamePort());
    (void)rival.logIn(server_.newLord("device-b"));
    EXPECT_EQ(rival.ask("March.scout", {{"type", 2}, {"x", castle_["x"]}, {"y", castle_["y"]}})["code"], 13293);

    // Scouting another lord gives the shield up.
    EXPECT_EQ(client_.ask("March.scout", {{"type", 2}, {"x", other["x"]}, {"y", other["y"]}}),
              (Json{{"_method", "March.scout"}}));
    // Both sides of the shield must go together: the bit on the sea here, and the buff of the lord
    // in the next check.
    EXPECT_EQ(castleValue(), 0);
    EXPECT_EQ(login()["buff_limit"], Json::array());

    // A shield that runs its time out opens the castle again at the clock's next step.
    change([](Lord& lord) { lord.bag[2062] = 1; });
    ASSERT_TRUE(client_.ask("Bag.use", {{"gid", 2062}, {"num", 1}})["buff"].is_object());
    EXPECT_EQ(castleValue(), world::CASTLE_PROTECTED);
    // Exactly the shield's length: a buff is over in the second that equals its end_time.
    server_.advance(28800);
    Json update = client_.await("World.updated");
    // Updates of other objects may come first and are skipped. The loop also stops on an answer
    // that is no object, which the assertion below then reports.
    while (update.is_object() && (update["x"] != castle_["x"] || update["y"] != castle_["y"]))
        update = client_.await("World.updated");
    ASSERT_TRUE(update.is_object()) << "every player sees the castle open";
    EXPECT_EQ(update["object"]["value"], 0);
    EXPECT_EQ(castleValue(), 0);
    EXPECT_EQ(login()["buff_limit"], Json::array());
}

TEST_F(Buffs, TheTroopLimitAndTheGatheringGrowOnlyWhileTheirBuffWorks) {
    const Json sea = openSea();
    ASSERT_TRUE(sea.is_object());
    change([](Lord& lord) {
        lord.army[8001] = 10000;
        lord.user.castleLevel = 1;
    });
    const Json camp{{"type", 5}, {"x", sea["x"]}, {"y", sea["y"]}, {"army", {{"8001", 3500}}}};
    EXPECT_EQ(client_.ask("March.go", camp)["code"], 13960) << "3,000 to a march from a castle of level 1";
    // Ends at S, the present second, and so no longer counts.
    change([](Lord& lord) { lord.buffs = {{.bid = 2, .value = 0.2, .begin_time = S - 10, .end_time = S}}; });
    EXPECT_EQ(client_.ask("March.go", camp)["code"], 13960) << "a buff that has ended";
    // Begins at S and counts at once: the start belongs to the buff's time, the end does not.
    change([](Lord& lord) { lord.buffs = {{.bid = 2, .value = 0.2, .begin_time = S, .end_time = S + 10}}; });
    EXPECT_EQ(client_.ask("March.go", camp), (Json{{"_method", "March.go"}}));

    // A fleet with 800 to carry works its point a quarter faster under a gathering buff of 25 per cent.
    const Json point = object(1401);
    ASSERT_TRUE(point.is_object());
    // Replaces the whole list, so the troop buff is gone; the long time keeps this one working
    // when the fleet arrives.
    change([](Lord& lord) { lord.buffs = {{.bid = 81, .value = 0.25, .begin_time = S, .end_time = S + 100000}}; });
    (void)client_.ask("March.go", {{"type", 10}, {"x", point["x"]}, {"y", point["y"]}, {"army", {{"8001", 100}}}});
    // The camp's march may still be reported first, so the loop waits for a march of type 10 that
    // is sailing out, action 1.
    Json march = client_.awaitOwnMarch(uid_);
    while (march.is_object() && (march["type"] != 10 || march["action"] != 1)) march = client_.awaitOwnMarch(uid_);
    ASSERT_TRUE(march.is_object());
    // Moves the clock to the very second of arrival, when the march turns to action 2 and is dated
    // anew for the work.
    server_.advance(march["end_time"].get<std::int64_t>() - server_.now());
    Json working = client_.awaitOwnMarch(uid_);
    while (working.is_object() && working["id"] != march["id"]) working = client_.awaitOwnMarch(uid_);
    ASSERT_TRUE(working.is_object());
    ASSERT_EQ(working["action"], 2);
    const double perSecond = 2.0 + point["lv"].get<double>();
    // The cast drops the fraction: a point of level 1 yields 3 a second, 3.75 with the buff, and
    // 800 / 3.75 = 213.3 gives 213 seconds.
    EXPECT_EQ(working["end_time"].get<std::int64_t>() - working["begin_time"].get<std::int64_t>(),
              static_cast<std::int64_t>(800 / (perSecond * 1.25)));
}

} // namespace
} // namespace vz::test
