/*
 * Drives the hospital commands over a real game link and compares whole replies, so a stray or
 * missing field fails a test too. Each test starts from the fixture's lord, edits his state
 * directly through change() where it needs other stocks, and moves time with server_.advance(). A
 * heal passes through three steps: it is paid for and started, it runs until its end time, and
 * Hospital.healComplete then hands the troops over. Until that last call the wounded stay listed
 * and another heal is refused.
 */
#include "Peer.h"

#include "config/GoldPrice.h"

namespace vz::test {
namespace {

/// A newcomer with two hospitals, 10 wounded of 8001 (61 food to train, 1 second to heal) and 5 of 8002 (100 food,
/// 1.75 seconds), and 500 food.
class Hospital : public testing::Test {
protected:
    // Members are initialised in declaration order, so server_ must stay declared before uid_ and
    // client_, which need a running server and its port.
    Hospital() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) {
        (void)client_.logIn(uid_);
        // Stone, metal and oil get small, distinct amounts, so a reply that charged or swapped
        // them would show.
        change([](Lord& lord) {
            lord.buildings.push_back({.pos = 1, .bid = 7, .lv = 1});
            lord.buildings.push_back({.pos = 2, .bid = 7, .lv = 2});
            lord.wounded = {{8001, 10}, {8002, 5}};
            lord.user.food = 500;
            lord.user.stone = 1;
            lord.user.metal = 2;
            lord.user.oil = 3;
            lord.user.gold = 100;
        });
    }

    template <class Change>
    void change(Change change) {
        // The edit runs inside withGame() and reaches the lord's record directly, so no command
        // rule checks it.
        server_.server().withGame([&](Game& game) { change(game.state().lord(uid_)); });
    }

    // Both hospitals carry the same status and times because one heal occupies them together.
    // Doubled braces are literal braces to fmt, and the numbered fields let one argument fill both
    // entries.
    [[nodiscard]] Json hospitals(int status, std::int64_t begin, std::int64_t end) const {
        return Json::parse(fmt::format(R"([{{"pos":1,"bid":7,"lv":1,"status":{0},"begin_time":{1},"end_time":{2}}},
                                          {{"pos":2,"bid":7,"lv":2,"status":{0},"begin_time":{1},"end_time":{2}}}])",
                                       status, begin, end));
    }

    // Counts the troops of one kind that are at the lord's disposal, read from a fresh User.login
    // reply; a kind without an entry counts as 0.
    [[nodiscard]] std::int64_t owned(int aid) {
        const Json login = client_.ask("User.login");
        for (const Json& entry : login["army"]) {
            if (entry["aid"] == aid) return entry["num"];
        }
        return 0;
    }

    ServerUnderTest server_;
    std::int64_t uid_;
    GameClient client_;
};

TEST_F(Hospital, AHealIsPaidAtHalfTheTrainingCostAndEndsOnTheClock) {
    const std::int64_t now = server_.now();
    const std::int64_t before = owned(8001);
    const Json army = Json::parse(R"([{"aid":8001,"num":10},{"aid":8002,"num":3}])");
    // Half of 61 food is 30.5, so ten of 8001 cost 305; three of 8002 at 50 cost 150. That takes
    // 455 of the 500 food and leaves 45.
    const Json heal = client_.ask("Hospital.heal", {{"army", army}});
    Json expected = Json::parse(R"({"_method":"Hospital.heal","food":45,"stone":1,"metal":2,"oil":3,"gold":100})");
    // Ten times 1 second and three times 1.75 make 15.25 seconds, which becomes 15 whole seconds
    // on the clock. Status 2 marks a running heal.
    expected["buildings"] = hospitals(2, now, now + 15);
    EXPECT_EQ(heal, expected) << "305 and 150 food; 15.25 seconds";
    EXPECT_EQ(client_.ask("Hospital.getWounded")["wounded"],
              Json::parse(R"([{"aid":8001,"num":10},{"aid":8002,"num":5}])"))
        << "those under the heal lie in the hospitals until its end is reported";
    EXPECT_EQ(client_.ask("Hospital.heal", {{"army", Json::parse(R"([{"aid":8002,"num":1}])")}})["code"], 13225)
        << "one heal at a time";

    server_.advance(10);
    EXPECT_EQ(client_.ask("Hospital.healComplete")["code"], 13225) << "five seconds to go";
    server_.advance(5);
    // Only three of the five 8002 were sent to heal, so two remain wounded, while 8001 drops out
    // of the list instead of staying with a count of 0.
    Json done = Json::parse(R"({"_method":"Hospital.healComplete","wounded":[{"aid":8002,"num":2}],
                                "army":[{"aid":8001,"num":10},{"aid":8002,"num":3}]})");
    done["buildings"] = hospitals(0, 0, 0);
    EXPECT_EQ(client_.ask("Hospital.healComplete"), done);
    EXPECT_EQ(owned(8001), before + 10);
    EXPECT_EQ(client_.ask("Hospital.healComplete")["code"], 13225) << "reported once";
}

TEST_F(Hospital, GoldPaysForHalvesThatAreMissingAndForTheWait) {
    change([](Lord& lord) { lord.user.food = 30; });
    const Json one = Json::parse(R"([{"aid":8001,"num":1}])");
    EXPECT_EQ(client_.ask("Hospital.heal", {{"army", one}})["code"], 13963) << "one troop costs 30.5 food";
    // The 30 food in stock is spent first and gold covers the missing 0.5, rounded up to one
    // piece: 100 becomes 99.
    const Json withGold = client_.ask("Hospital.healWithGold", {{"army", one}});
    EXPECT_EQ(withGold["food"], 0);
    EXPECT_EQ(withGold["gold"], 99) << "the half a food is a whole step of gold";
    EXPECT_EQ(withGold["buildings"], hospitals(2, server_.now(), server_.now() + 1));
    // The first heal has to end and be collected here, since a pending one blocks the next.
    server_.advance(1);
    (void)client_.ask("Hospital.healComplete");

    change([](Lord& lord) { lord.user.food = 200; });
    // Five of 8002 cost 250 food against 200 in stock, and the wait of 8.75 seconds is bought off
    // as well; both together take 2 gold.
    const Json now = client_.ask("Hospital.healImmediately", {{"army", Json::parse(R"([{"aid":8002,"num":5}])")}});
    EXPECT_EQ(now["food"], 0);
    EXPECT_EQ(now["gold"], 99 - 2) << "50 food lacking and 8.75 seconds";
    // Begin and end are the same second, yet the status is still 2: even an instant heal has to be
    // collected by Hospital.healComplete.
    EXPECT_EQ(now["buildings"], hospitals(2, server_.now(), server_.now()));
    EXPECT_EQ(client_.ask("Hospital.healComplete")["army"], Json::parse(R"([{"aid":8002,"num":5}])"));
}

TEST_F(Hospital, SpeedUpsShortenTheOneHealOfEveryHospital) {
    change([](Lord& lord) {
        lord.wounded = {{8003, 100}};
        lord.user.food = lord.user.stone = 100'000;
        lord.bag = {{2011, 1}, {2016, 1}};
    });
    const std::int64_t now = server_.now();
    (void)client_.ask("Hospital.heal", {{"army", Json::parse(R"([{"aid":8003,"num":100}])")}});
    // The hundred troops take 198 seconds in all, 1.98 each, so the fraction must not be dropped
    // per troop before multiplying.
    const std::int64_t end = now + 33 * 60 * 100 / 1000;
    EXPECT_EQ(client_.ask("Hospital.accelerateByProps", {{"pos", 1}, {"gid", 2011}})["code"], 13966) << "drill";
    EXPECT_EQ(client_.ask("Hospital.accelerateByProps", {{"pos", 0}, {"gid", 2016}})["code"], 13960) << "barracks";
    Json byItem = Json::parse(R"({"_method":"Hospital.accelerateByProps","gid":2016,"num":0})");
    // Item 2016 takes 60 seconds off, leaving 138. It is used at position 2, but both hospitals
    // must show the new end.
    byItem["buildings"] = hospitals(2, now, end - 60);
    EXPECT_EQ(client_.ask("Hospital.accelerateByProps", {{"pos", 2}, {"gid", 2016}}), byItem);

    const std::int64_t left = end - 60 - now;
    // The price depends on the seconds still left, hence gold::forTime(138) here. Food and stone
    // show what the heal itself cost: 5,950 and 1,550.
    EXPECT_EQ(client_.ask("Hospital.accelerateByGold", {{"pos", 1}}),
              Json::parse(R"({"_method":"Hospital.accelerateByGold","food":94050,"stone":98450,"metal":2,"oil":3,
                              "gold":)" +
                          std::to_string(100 - gold::forTime(static_cast<double>(left))) + "}"));
    // The clock has not moved since the heal began, so this succeeds only because the gold ended
    // it.
    EXPECT_EQ(client_.ask("Hospital.healComplete")["army"], Json::parse(R"([{"aid":8003,"num":100}])"));
    EXPECT_EQ(client_.ask("Hospital.accelerateByGold", {{"pos", 1}})["code"], 13225) << "no heal runs";
}

TEST_F(Hospital, RefusesHealsThatTheWoundedOrTheHospitalsDoNotAllow) {
    const std::vector<std::pair<const char*, int>> cases{
        {R"([])", 13960},
        {R"([{"aid":8001,"num":11}])", 13960},
        {R"([{"aid":8001,"num":0}])", 13960},
        {R"([{"aid":8001,"num":-2}])", 13960},
        {R"([{"aid":8001,"num":6},{"aid":8001,"num":6}])", 13960},
        {R"([{"aid":8003,"num":1}])", 13960},
        {R"([{"aid":9999,"num":1}])", 13960},
        {R"([{"aid":8001,"num":"ten"}])", 13960},
    };
    // Each list is refused as a whole. In the one that names 8001 twice, either six would fit the
    // ten wounded, but twelve do not.
    for (const auto& [army, code] : cases) {
        EXPECT_EQ(client_.ask("Hospital.heal", {{"army", Json::parse(army)}})["code"], code) << army;
    }
    // The wounded are kept and only the hospitals go, so the request is valid except for having
    // nowhere to run.
    change([](Lord& lord) { std::erase_if(lord.buildings, [](const BuildingRecord& b) { return b.bid == 7; }); });
    EXPECT_EQ(client_.ask("Hospital.heal", {{"army", Json::parse(R"([{"aid":8001,"num":1}])")}})["code"], 13225)
        << "no hospital";
    const Json login = client_.ask("User.login");
    EXPECT_EQ(login["user"]["food"], 500) << "nothing was taken";
    EXPECT_EQ(client_.ask("Hospital.getWounded")["wounded"],
              Json::parse(R"([{"aid":8001,"num":10},{"aid":8002,"num":5}])"));
}

} // namespace
} // namespace vz::test
