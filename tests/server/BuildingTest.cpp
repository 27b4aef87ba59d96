/*
 * Checks the commands for buildings, barracks and wells against exact costs, times and error
 * codes. A test sends a command, moves the clock where a job has to run, and compares the answer
 * with sums worked out from the newcomer's 60,000 food and stone and 5,000 gold. Steps within a
 * test build on one another, since gold, goods and building states carry over from one command to
 * the next. Direct edits of the lord prepare the cases that commands alone would reach slowly, and
 * a fresh login shows what the server really kept.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// A newcomer logged in: barracks at level 1 in slot 0, the citadel at level 2 in slot 4.
class Building : public testing::Test {
protected:
    Building() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) { (void)client_.logIn(uid_); }

    // Takes any callable and hands it the lord by reference within withGame, so edits last and
    // skip the rules of the commands.
    template <class Change>
    void change(Change change) {
        server_.server().withGame([&](Game& game) { change(game.state().lord(uid_)); });
    }

    // Logs in again to read the stored lord, so that a check does not rest on what a command
    // answered.
    [[nodiscard]] Json user() { return client_.ask("User.login")["user"]; }

    // Declared first because uid_ and client_ are initialised from it, in the order of
    // declaration.
    ServerUnderTest server_;
    std::int64_t uid_;
    GameClient client_;
};

TEST_F(Building, AnUpgradeIsPaidStartedAndFinishedOnTheClock) {
    const std::int64_t now = server_.now();
    // The second level costs 1,120 food and as much stone and takes 140 seconds. The level stays 1
    // until the job ends; status 1 marks the work.
    EXPECT_EQ(client_.ask("Building.upgrade", {{"pos", 0}}), Json::parse(fmt::format(R"({{"_method":"Building.upgrade",
        "food":58880,"stone":58880,"metal":30000,"oil":20000,"gold":5000,
        "building":{{"pos":0,"bid":3,"lv":1,"status":1,"begin_time":{},"end_time":{}}}}})",
                                                                                     now, now + 140)));
    EXPECT_EQ(client_.ask("Building.upgrade", {{"pos", 0}})["code"], 13225) << "already upgrading";

    // Within the last ten minutes the upgrade may be finished for nothing; the experience is the table's step.
    const Json done = client_.ask("Building.upgradeComplete", {{"pos", 0}});
    EXPECT_EQ(done["building"], Json::parse(R"({"pos":0,"bid":3,"lv":2,"status":0,"begin_time":0,"end_time":0})"));
    EXPECT_EQ(done["exp"], 106 - 62);
    // The same food as after the start: finishing takes no second payment.
    EXPECT_EQ(done["food"], 58880);
    EXPECT_EQ(user()["power"], 22 + 72 + 29 + 200);

    // Barracks and citadel now both stand at level 2, so a third level would pass the citadel.
    EXPECT_EQ(client_.ask("Building.upgrade", {{"pos", 0}})["code"], 13225) << "a building may not outgrow the citadel";
    EXPECT_EQ(user()["food"], 58880) << "a refused command takes nothing";
}

TEST_F(Building, GoldPaysWhatIsLackingOrTheWholeWait) {
    // The upgrade costs 3,920 of food and of stone. With 3,679 food in hand, 241 are lacking, and
    // gold has to cover them.
    change([](Lord& lord) { lord.user.food = 3919 - 240; });
    const Json withGold = client_.ask("Building.upgradeWithGold", {{"pos", 4}});
    EXPECT_EQ(withGold["food"], 0);
    EXPECT_EQ(withGold["stone"], 60000 - 3920);
    EXPECT_EQ(withGold["gold"], 5000 - 2) << "241 food cost 2 gold";
    EXPECT_EQ(withGold["building"]["status"], 1);

    // Sets the citadel, the last building in the list, idle again at level 2, so that the same
    // upgrade can be bought outright. The gold is exactly the price, and the experience lies just
    // short of the next level.
    change([](Lord& lord) {
        lord.buildings.back().status = 0;
        lord.user.food = 60000;
        lord.user.exp = 290;
        lord.user.gold = 29;
    });
    const Json now = client_.ask("Building.upgradeImmediately", {{"pos", 4}});
    EXPECT_EQ(now["gold"], 0) << "ten minutes cost 29 gold";
    EXPECT_EQ(now["building"]["lv"], 3);
    EXPECT_EQ(now["lv"], 2);
    // The step from 235 to 423 adds 188 to 290, which makes 478; the lord's second level takes 300
    // of them and 178 remain.
    EXPECT_EQ(now["exp"], 290 + 423 - 235 - 300);
    // The new level also comes as a push of its own, apart from the command's answer.
    const Json levelUp = client_.await("User.levelup");
    EXPECT_EQ(levelUp["_method"], "User.levelup");
    EXPECT_EQ(levelUp["user"], (Json{{"lv", 2}, {"exp", 178}}));
    EXPECT_EQ(client_.ask("User.login")["castle"]["lv"], 3) << "the castle on the sea grows with the citadel";

    EXPECT_EQ(client_.ask("Building.upgradeImmediately", {{"pos", 0}})["code"], 13964) << "no gold left";
}

TEST_F(Building, SpeedUpsTakeTheirSecondsAndOnlyTheRightKindsServe) {
    (void)client_.ask("Building.upgrade", {{"pos", 4}});
    // The citadel's third level takes 600 seconds; the end is noted before anything shortens it.
    const std::int64_t end = server_.now() + 600;

    EXPECT_EQ(client_.ask("Building.accelerateByProps", {{"pos", 4}, {"gid", 2011}})["code"], 13966) << "a drill item";
    // This item takes 60 seconds off the end, and one of ten is used.
    const Json minute = client_.ask("Building.accelerateByProps", {{"pos", 4}, {"gid", 2001}});
    EXPECT_EQ(minute["building"]["end_time"], end - 60);
    EXPECT_EQ(minute["gid"], 2001);
    EXPECT_EQ(minute["num"], 9);

    // The item left 540 seconds, so moving 240 on leaves the 300 that the gold has to pay for.
    server_.advance(540 - 300);
    const Json byGold = client_.ask("Building.accelerateByGold", {{"pos", 4}});
    EXPECT_EQ(byGold["gold"], 5000 - 16) << "five minutes left cost 16 gold";
    // Buying off the wait finishes the upgrade in the same command, so no job is left for the next
    // one.
    EXPECT_EQ(byGold["building"]["lv"], 3);
    EXPECT_EQ(client_.ask("Building.accelerateByGold", {{"pos", 4}})["code"], 13225) << "nothing left to speed up";
}

TEST_F(Building, NewBuildingsStandOnFreeSlotsThatTheCastleAllowsForTheCostAndTimeOfTheirFirstLevel) {
    const std::int64_t now = server_.now();
    // The first level costs 840 food and as much stone. The building takes its slot at once, at
    // level 0, and reaches level 1 when the 98 seconds are over or the job is completed early.
    EXPECT_EQ(client_.ask("Building.build", {{"pos", 1}, {"bid", 6}}),
              Json::parse(fmt::format(R"({{"_method":"Building.build",
                  "food":59160,"stone":59160,"metal":30000,"oil":20000,"gold":5000,
                  "building":{{"pos":1,"bid":6,"lv":0,"status":1,"begin_time":{},"end_time":{}}}}})",
                                      now, now + 98)));
    // Slots 1 and 4 are taken by the new building and the citadel. Slot 2 is free, so in its three
    // cases the refusal is about the kind.
    const std::vector<std::pair<Json, int>> refused{
        {{{"pos", 1}, {"bid", 8}}, 13960}, {{{"pos", 4}, {"bid", 8}}, 13960},  {{{"pos", 9}, {"bid", 8}}, 13960},
        {{{"pos", 2}, {"bid", 1}}, 13960}, {{{"pos", 2}, {"bid", 99}}, 13960}, {{{"pos", 2}, {"bid", 9}}, 13225}};
    for (const auto& [fields, code] : refused) EXPECT_EQ(client_.ask("Building.build", fields)["code"], code) << fields;
    change([](Lord& lord) { lord.user.food = 100; });
    EXPECT_EQ(client_.ask("Building.build", {{"pos", 2}, {"bid", 6}})["code"], 13963) << "short of food";
    // Barracks, citadel and the one new building: the refused orders left nothing behind.
    EXPECT_EQ(client_.ask("User.login")["building"].size(), 3U);

    // The first level stands when the job ends, as an upgrade does.
    const Json done = client_.ask("Building.upgradeComplete", {{"pos", 1}});
    EXPECT_EQ(done["building"], Json::parse(R"({"pos":1,"bid":6,"lv":1,"status":0,"begin_time":0,"end_time":0})"));
    EXPECT_EQ(done["exp"], 41);
}

TEST_F(Building, AnIdleBuildingChangesItsKindForTheCostOfItsLevelBelowAndFiftyGoldALevel) {
    // At level 1 there is no level below to pay for, so the change costs just 50 gold and is done
    // without a wait.
    EXPECT_EQ(client_.ask("Building.change", {{"pos", 0}, {"bid", 2}}), Json::parse(R"({"_method":"Building.change",
                  "food":60000,"stone":60000,"metal":30000,"oil":20000,"gold":4950,
                  "building":{"pos":0,"bid":2,"lv":1,"status":0,"begin_time":0,"end_time":0}})"));
    // Level 3 makes the next change cost three times 50 gold and the resources of a second level.
    change([](Lord& lord) { lord.buildings[0].lv = 3; });
    // The second level of an archery range cost 1,760 food and as much stone.
    const Json third = client_.ask("Building.change", {{"pos", 0}, {"bid", 10}});
    EXPECT_EQ(third["food"], 60000 - 1760);
    EXPECT_EQ(third["stone"], 60000 - 1760);
    EXPECT_EQ(third["gold"], 4950 - 150);
    EXPECT_EQ(third["building"]["bid"], 10);

    // The building is already of kind 10, which is refused like a kind that does not fit. The last
    // two cases name the citadel and a slot where the test has put nothing.
    const std::vector<std::pair<Json, int>> refused{
        {{{"pos", 0}, {"bid", 1}}, 13960},  {{{"pos", 0}, {"bid", 9}}, 13960}, {{{"pos", 0}, {"bid", 10}}, 13960},
        {{{"pos", 0}, {"bid", 11}}, 13960}, {{{"pos", 4}, {"bid", 2}}, 13960}, {{{"pos", 7}, {"bid", 2}}, 13960}};
    for (const auto& [fields, code] : refused)
        EXPECT_EQ(client_.ask("Building.change", fields)["code"], code) << fields;
    // One gold short of the 150 for level 3.
    change([](Lord& lord) { lord.user.gold = 149; });
    EXPECT_EQ(client_.ask("Building.change", {{"pos", 0}, {"bid", 2}})["code"], 13964) << "short of gold";
    // Restores the gold so that the refusal can come from the stone alone.
    change([](Lord& lord) {
        lord.user.gold = 5000;
        lord.user.stone = 0;
    });
    EXPECT_EQ(client_.ask("Building.change", {{"pos", 0}, {"bid", 2}})["code"], 13963) << "short of stone";
    // Stone is still 0 here, yet the answer is the one for a busy building: the state is checked
    // before the cost.
    change([](Lord& lord) { lord.buildings[0].status = 1; });
    EXPECT_EQ(client_.ask("Building.change", {{"pos", 0}, {"bid", 2}})["code"], 13225) << "busy";
    EXPECT_EQ(user()["gold"], 5000) << "a refused change takes nothing";
}

TEST_F(Building, BarracksTrainWhatTheirLevelUnlocksAndHandTheTroopsOverWhenDone) {
    const std::int64_t now = server_.now();
    // Twenty men at 61 food and 20 seconds each cost 1,220 food and 400 seconds. Status 2 marks
    // training, as 1 marks building.
    EXPECT_EQ(client_.ask("Barrack.train", {{"pos", 0}, {"aid", 8001}, {"num", 20}}),
              Json::parse(fmt::format(R"({{"_method":"Barrack.train",
                  "food":{},"stone":60000,"metal":30000,"oil":20000,"gold":5000,
                  "building":{{"pos":0,"bid":3,"lv":1,"status":2,"begin_time":{},"end_time":{}}}}})",
                                      60000 - 20 * 61, now, now + 20 * 20)));
    EXPECT_EQ(client_.ask("Barrack.gain", {{"pos", 0}})["code"], 13225) << "not done yet";

    // Lands exactly on end_time, which is enough to collect the troops.
    server_.advance(400);
    EXPECT_EQ(client_.ask("Barrack.gain", {{"pos", 0}}),
              Json::parse(R"({"_method":"Barrack.gain","army":{"aid":8001,"num":20},
                  "building":{"pos":0,"bid":3,"lv":1,"status":0,"begin_time":0,"end_time":0}})"));
    // The newcomer's 200 men and the 20 just trained stand in one entry.
    EXPECT_EQ(client_.ask("User.login")["army"], Json::parse(R"([{"aid":8001,"num":220}])"));

    // The barracks is idle again, so none of these refusals comes from a running job.
    const std::vector<std::pair<Json, int>> refused{
        {{{"pos", 0}, {"aid", 8002}, {"num", 1}}, 13225},  // unlocked at level 4
        {{{"pos", 0}, {"aid", 8011}, {"num", 1}}, 13960},  // trained elsewhere
        {{{"pos", 0}, {"aid", 8001}, {"num", 21}}, 13960}, // more than the barracks holds
        {{{"pos", 0}, {"aid", 8001}, {"num", 0}}, 13960},
        {{{"pos", 4}, {"aid", 8001}, {"num", 1}}, 13960}, // the citadel trains nobody
    };
    for (const auto& [fields, code] : refused) EXPECT_EQ(client_.ask("Barrack.train", fields)["code"], code) << fields;
}

TEST_F(Building, TrainingIsHurriedWithGoldOrDrillItems) {
    // The training needs 1,220 food, so 1,120 are lacking and all the food goes.
    change([](Lord& lord) { lord.user.food = 100; });
    const Json started = client_.ask("Barrack.trainWithGold", {{"pos", 0}, {"aid", 8001}, {"num", 20}});
    EXPECT_EQ(started["food"], 0);
    EXPECT_EQ(started["gold"], 5000 - 5) << "1120 food lacking cost 5 gold";

    EXPECT_EQ(client_.ask("Barrack.accelerateByProps", {{"pos", 0}, {"gid", 2006}})["code"], 13966) << "a builder's";
    const Json drill = client_.ask("Barrack.accelerateByProps", {{"pos", 0}, {"gid", 2011}});
    EXPECT_EQ(drill["building"]["end_time"], server_.now() + 400 - 60);
    EXPECT_EQ(drill["num"], 4);
    const Json byGold = client_.ask("Barrack.accelerateByGold", {{"pos", 0}});
    EXPECT_EQ(byGold["gold"], 4995 - 17) << "340 seconds cost 17 gold";
    // Gold ends the wait but does not hand the troops over, unlike an upgrade, which it completes;
    // Barrack.gain is still needed.
    EXPECT_EQ(byGold["building"]["end_time"], server_.now());
    EXPECT_EQ(client_.ask("Barrack.gain", {{"pos", 0}})["army"], (Json{{"aid", 8001}, {"num", 20}}));

    change([](Lord& lord) { lord.user.food = 60000; });
    // Ten men at 20 seconds each make the 200 seconds that are paid for. The gold before it is
    // 4,995 - 17 = 4,978.
    const Json now = client_.ask("Barrack.trainImmediately", {{"pos", 0}, {"aid", 8001}, {"num", 10}});
    EXPECT_EQ(now["gold"], 4978 - 11) << "two hundred seconds cost 11 gold";
    EXPECT_EQ(now["building"]["end_time"], server_.now()) << "ready to collect";
}

TEST_F(Building, TheWellGivesTheWaterOfTheHoursSinceItLastGave) {
    // A level 2 well in slot 3, which gathers 115 water an hour, begun two hours ago.
    const std::int64_t now = server_.now();
    // The well is appended, so buildings.back() below still means it.
    change([now](Lord& lord) { lord.buildings.push_back({.pos = 3, .bid = 8, .lv = 2, .begin_time = now - 7200}); });
    // Two hours at 115 make 230. The answer's begin_time is now: collecting starts the count
    // afresh, which is why a second call at once is refused.
    EXPECT_EQ(client_.ask("Well.gain", {{"pos", 3}}), Json::parse(fmt::format(R"({{"_method":"Well.gain","water":230,
        "building":{{"pos":3,"bid":8,"lv":2,"status":0,"begin_time":{},"end_time":0}}}})",
                                                                              now)));
    EXPECT_EQ(user()["water"], 500 + 230);
    EXPECT_EQ(client_.ask("Well.gain", {{"pos", 3}})["code"], 13225) << "nothing before five minutes";

    // Twenty hours would give 2,300, but the yield stops growing after ten.
    change([now](Lord& lord) { lord.buildings.back().begin_time = now - 20 * 3600; });
    EXPECT_EQ(client_.ask("Well.gain", {{"pos", 3}})["water"], 115 * 10) << "ten hours fill the well";
    EXPECT_EQ(client_.ask("Well.gain", {{"pos", 0}})["code"], 13225) << "a barracks holds no water";
}

} // namespace
} // namespace vz::test
