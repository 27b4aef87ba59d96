/*
 * Sends fleets out and follows them leg by leg until they are home. A march is ordered by a
 * command, but its progress arrives as pushed messages, so the tests read the end time of a leg,
 * advance the clock to it and await what the server then sends. In these marches action 1 is the
 * way out, 2 is work on a point and 3 is the way back. The objects come from one look at the map
 * in the constructor and are not refreshed afterwards.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// A newcomer at sea: his castle, and the objects round it.
class March : public testing::Test {
protected:
    // The castle's place is known only after login, and it is the centre of the map request, so
    // the two steps cannot be swapped.
    March() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) {
        const Json login = client_.logIn(uid_);
        castle_ = login["castle"];
        objects_ = client_.ask("World.getObjects", {{"x", castle_["x"]}, {"y", castle_["y"]}})["objects"];
    }

    // Picks by level and not by distance: among the objects of this kind with mid 0 it gives the
    // one of lowest level, the first one seen on a tie, or null if there is none. Callers that
    // depend on a find assert is_object() first.
    [[nodiscard]] Json nearest(int oid) const {
        Json best;
        for (const Json& object : objects_) {
            if (object["oid"] == oid && object["mid"] == 0 && (best.is_null() || object["lv"] < best["lv"])) {
                best = object;
            }
        }
        return best;
    }

    /// Moves the clock to the end of the march's present leg and gives its next state.
    Json nextLeg(const Json& march) {
        server_.advance(march["end_time"].get<std::int64_t>() - server_.now());
        // Updates of other marches may arrive first and are skipped by id. When no further update
        // comes, the loop ends and the result is null, which fails the caller's check of the
        // action.
        for (Json update = client_.await("March.updated"); update.is_object();
             update = client_.await("March.updated")) {
            if (update["march"]["id"] == march["id"]) return update["march"];
        }
        return nullptr;
    }

    // The map depends on the seed, and the tests need a metal point, a monster and a foreign
    // castle in view; another seed may not offer them.
    ServerUnderTest server_{{.seed = 8}};
    std::int64_t uid_;
    GameClient client_;
    Json castle_;
    Json objects_;
};

TEST_F(March, AGatheringFleetWorksItsPointAndBringsTheLoadHome) {
    const Json point = nearest(1401);
    ASSERT_TRUE(point.is_object());
    // In a request the army is an object keyed by the troop id as text, while replies list entries
    // of aid and num. Type 10 orders gathering.
    EXPECT_EQ(client_.ask("March.go", {{"type", 10}, {"x", point["x"]}, {"y", point["y"]}, {"army", {{"8001", 100}}}}),
              (Json{{"_method", "March.go"}}));
    const Json going = client_.awaitOwnMarch(uid_);
    EXPECT_EQ(going["action"], 1);
    EXPECT_EQ(going["to_x"], point["x"]);
    EXPECT_EQ(client_.ask("March.getArmy", {{"id", going["id"]}})["army"], Json::parse(R"([{"aid":8001,"num":100}])"));
    // Troops at sea are listed in march_army from the moment the fleet leaves.
    EXPECT_EQ(client_.ask("User.login")["march_army"], Json::parse(R"([{"aid":8001,"num":100}])"));

    const Json where{{"x", point["x"]}, {"y", point["y"]}};
    EXPECT_EQ(client_.ask("World.getGatherSpeed", where)["code"], 13971) << "no fleet works the point yet";
    const Json working = nextLeg(going);
    EXPECT_EQ(working["action"], 2);
    const Json speed = client_.ask("World.getGatherSpeed", where);
    EXPECT_EQ(speed["begin_time"], working["begin_time"]);
    // The speed is the fleet's full load over the length of the working leg: 100 troops carry 8
    // each, so 800 divided by its seconds.
    EXPECT_DOUBLE_EQ(speed["speed"].get<double>(),
                     800.0 / (working["end_time"].get<double>() - working["begin_time"].get<double>()));
    const Json back = nextLeg(working);
    EXPECT_EQ(back["action"], 3);

    // No nextLeg() here: the end of the way back is announced by March.armyBack and not awaited as
    // another update of the march.
    server_.advance(back["end_time"].get<std::int64_t>() - server_.now());
    EXPECT_EQ(client_.await("March.armyBack")["army"], Json::parse(R"([{"aid":8001,"num":100}])"));
    const int load = 8 * 100;
    EXPECT_EQ(client_.await("User.addResource")["resource"], (Json{{"metal", load}}));
    const Json report = client_.await("Mail.getMail")["mail"];
    EXPECT_EQ(report["sub_type"], 500);
    EXPECT_EQ(report["type"], 5);
    const Json home = client_.ask("User.login");
    // The load is credited on arrival: 30,000 metal become 30,800.
    EXPECT_EQ(home["user"]["metal"], 30000 + load);
    EXPECT_EQ(home["march_army"], Json::array());
    const Json after = client_.ask("World.getPoint", {{"x", point["x"]}, {"y", point["y"]}})["point"];
    // The point loses exactly what the fleet brought, and its mid returns to 0, so it is free for
    // the next fleet.
    EXPECT_EQ(after["value"], point["value"].get<std::int64_t>() - load);
    EXPECT_EQ(after["mid"], 0);
}

TEST_F(March, AMonsterBeatenGivesItsSpoilsAndItsFirstKillOnce) {
    const Json monster = nearest(1101);
    ASSERT_TRUE(monster.is_object());
    // Adds up the counts of all goods in the bag, so a gain shows whatever goods it consists of.
    const auto bagTotal = [this] {
        std::int64_t total = 0;
        const Json login = client_.ask("User.login");
        for (const Json& entry : login["bag"]) total += entry["num"].get<std::int64_t>();
        return total;
    };
    const std::int64_t before = bagTotal();
    const Json fields{{"x", monster["x"]}, {"y", monster["y"]}, {"army", {{"8001", 200}}}};
    const Json attack = client_.ask("March.attackMonster", fields);
    // An attack costs 5 of the 100 energy as soon as it is ordered, and energy_time starts the
    // clock for its return.
    EXPECT_EQ(attack["energy"], 95);
    EXPECT_EQ(attack["energy_time"], server_.now());

    const Json going = client_.awaitOwnMarch(uid_);
    server_.advance(going["end_time"].get<std::int64_t>() - server_.now());
    const Json gone = client_.await("World.updated");
    EXPECT_FALSE(gone.contains("object")) << "the monster is gone from its tile";
    const Json report = client_.await("Mail.getMail")["mail"];
    EXPECT_EQ(report["sub_type"], 601);
    // For a monster report the title is itself JSON text and holds the level, the spoils and the
    // first_kill mark.
    const Json title = Json::parse(report["title"].get<std::string>());
    EXPECT_EQ(title["first_kill"], true);
    EXPECT_EQ(title["lv"], monster["lv"]);
    const Json back = client_.awaitOwnMarch(uid_);
    EXPECT_EQ(back["action"], 3);
    EXPECT_EQ(back["result"], 1);

    // What comes home is what the report left standing or wounded: the dead are no longer away.
    std::int64_t fallen = 0;
    for (const Json& entry : report["army_attacker"]) fallen += entry["lost"].get<std::int64_t>();
    server_.advance(back["end_time"].get<std::int64_t>() - server_.now());
    EXPECT_EQ(client_.await("March.armyBack")["army"], (Json::array({{{"aid", 8001}, {"num", 200 - fallen}}})));
    EXPECT_EQ(client_.ask("User.login")["march_army"], Json::array());

    // Energy comes back, a point every six minutes.
    server_.advance(attack["energy_time"].get<std::int64_t>() + 3 * 360 - server_.now());
    EXPECT_EQ(client_.ask("User.login")["user"]["energy"], 98);

    Log log;
    const Rules rules = packagedRules(log);
    const MonsterRow& row = *rules.monsters.find(monster["lv"]);
    std::int64_t gained = 0;
    for (const Json& reward : title["reward"]) gained += reward["num"].get<std::int64_t>();
    // The title lists the ordinary spoils only, and their counts add up to the number of entries
    // in the row's rewardShow.
    EXPECT_EQ(gained, std::ssize(row.rewardShow));
    // First-kill rewards are not part of that list but do land in the bag, so they are added
    // before the totals are compared.
    for (const GoodsCount& reward : row.firstReward) gained += reward.num;
    EXPECT_EQ(bagTotal(), before + gained) << "the spoils and the first kill's rewards";
}

TEST_F(March, TheWoundedGoToTheHospitalsAsFarAsTheyHaveRoom) {
    // A level 1 hospital has 1,000 beds and 999 are taken by other wounded, which leaves one bed
    // for this battle.
    server_.server().withGame([&](Game& game) {
        Lord& lord = game.state().lord(uid_);
        lord.buildings.push_back({.pos = 1, .bid = 7, .lv = 1});
        lord.wounded = {{8002, 999}};
    });
    const Json monster = nearest(1101);
    (void)client_.ask("March.attackMonster", {{"x", monster["x"]}, {"y", monster["y"]}, {"army", {{"8001", 10}}}});
    // Ten troops are too few against this monster, so the report is 602, the defeat, where a
    // victory gives 601.
    server_.advance(client_.awaitOwnMarch(uid_)["end_time"].get<std::int64_t>() - server_.now());
    const Json report = client_.await("Mail.getMail")["mail"];
    EXPECT_EQ(report["sub_type"], 602);
    const Json back = client_.awaitOwnMarch(uid_);
    // Four of ten fall, two of them wounded, and the hospital of 1,000 beds has one left.
    const Json fallen = report["army_attacker"][0];
    EXPECT_EQ(fallen["lost"], 4);
    EXPECT_EQ(fallen["wound"], 1);
    // Lost and rest add up to the ten that sailed; the one wounded is counted among the four lost.
    EXPECT_EQ(fallen["rest"], 6);
    // Asked before the fleet is home: the wounded reach the hospital with the battle itself, and
    // only the six unhurt sail back.
    EXPECT_EQ(client_.ask("Hospital.getWounded")["wounded"],
              Json::parse(R"([{"aid":8001,"num":1},{"aid":8002,"num":999}])"));
    server_.advance(back["end_time"].get<std::int64_t>() - server_.now());
    EXPECT_EQ(client_.await("March.armyBack")["army"], Json::parse(R"([{"aid":8001,"num":6}])"));
}

TEST_F(March, RefusesFleetsThatTheRulesDoNotAllow) {
    const Json metal = nearest(1401);
    const Json monster = nearest(1101);
    const Json own = castle_;
    // The first three break on the fleet: more troops than the 200 owned, a kind not owned, and no
    // troops. The others pair a march type with a target it does not suit, such as gathering from
    // a monster or attacking one's own castle.
    const std::vector<std::pair<Json, int>> cases{
        {{{"type", 10}, {"x", metal["x"]}, {"y", metal["y"]}, {"army", {{"8001", 201}}}}, 13960},
        {{{"type", 10}, {"x", metal["x"]}, {"y", metal["y"]}, {"army", {{"8002", 1}}}}, 13960},
        {{{"type", 10}, {"x", metal["x"]}, {"y", metal["y"]}, {"army", Json::object()}}, 13960},
        {{{"type", 10}, {"x", monster["x"]}, {"y", monster["y"]}, {"army", {{"8001", 10}}}}, 13971},
        {{{"type", 5}, {"x", metal["x"]}, {"y", metal["y"]}, {"army", {{"8001", 10}}}}, 13971},
        {{{"type", 7}, {"x", own["x"]}, {"y", own["y"]}, {"army", {{"8001", 10}}}}, 13971},
        {{{"type", 6}, {"x", monster["x"]}, {"y", monster["y"]}, {"army", {{"8001", 10}}}}, 13960},
        {{{"type", 3}, {"x", metal["x"]}, {"y", metal["y"]}, {"army", {{"8001", 10}}}}, 13960},
    };
    for (const auto& [fields, code] : cases) EXPECT_EQ(client_.ask("March.go", fields)["code"], code) << fields;
    // One point below the 5 that an attack costs. The fleet and target are otherwise fine, so
    // 13577 can come only from the energy.
    server_.server().withGame([&](Game& game) { game.state().lord(uid_).user.energy = 4; });
    EXPECT_EQ(client_.ask("March.attackMonster",
                          {{"x", monster["x"]}, {"y", monster["y"]}, {"army", {{"8001", 10}}}})["code"],
              13577);
    EXPECT_EQ(client_.ask("User.login")["march_army"], Json::array()) << "nothing sailed";
}

TEST_F(March, AnAttackOnACastleEndsOwnPeaceAndReportsToBothSides) {
    Json target;
    // The list includes the lord's own castle, so it is excluded by uid. There is no break, and
    // the last foreign castle found is the target.
    for (const Json& object : objects_) {
        if (object["oid"] == 2001 && object["uid"] != uid_) target = object;
    }
    ASSERT_TRUE(target.is_object());
    const std::int64_t defender = target["uid"];
    const auto defenderArmy = [&] {
        // The lambda returns the army by value, so the counts can be used after withGame() has
        // ended and do not follow later changes.
        return server_.server().withGame([&](Game& game) { return game.state().lord(defender).army; });
    };
    // Must be taken before the fleet strikes, as it is the base for the losses below.
    const Counts before = defenderArmy();
    (void)client_.ask("March.go", {{"type", 7}, {"x", target["x"]}, {"y", target["y"]}, {"army", {{"8001", 200}}}});
    const Json going = client_.awaitOwnMarch(uid_);
    // The clock has not advanced since the order, so peace ends when the fleet sails and not when
    // it arrives. A newcomer's castle starts with value 1.
    EXPECT_EQ(client_.ask("World.getPoint", {{"x", castle_["x"]}, {"y", castle_["y"]}})["point"]["value"], 0)
        << "striking first ends peace";

    server_.advance(going["end_time"].get<std::int64_t>() - server_.now());
    const Json report = client_.await("Mail.getMail")["mail"];
    const Json back = client_.awaitOwnMarch(uid_);
    // The test does not fix who wins; it requires the report and the march to agree. Report 306
    // goes with result 2, and 307 with result 3.
    const bool won = report["sub_type"] == 306;
    EXPECT_TRUE(won || report["sub_type"] == 307);
    EXPECT_EQ(back["result"], won ? 2 : 3);
    // The content is JSON text and needs its own parse; defencer is the spelling the protocol
    // uses.
    const Json content = Json::parse(report["content"].get<std::string>());
    EXPECT_EQ(content["attacker"]["uid"], uid_);
    EXPECT_EQ(content["defencer"]["uid"], defender);

    std::int64_t lost = 0;
    // Sums over all troop kinds: what the defender had, less the losses in the report, must equal
    // what he holds now.
    for (const Json& entry : report["army_defencer"]) lost += entry["lost"].get<std::int64_t>();
    std::int64_t left = 0;
    for (const auto& [aid, num] : defenderArmy()) left += num;
    std::int64_t had = 0;
    for (const auto& [aid, num] : before) had += num;
    EXPECT_EQ(left, had - lost) << "the defender's dead are gone from his troops";
}

} // namespace
} // namespace vz::test
