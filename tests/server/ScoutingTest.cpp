/*
 * Sends scouts to a neighbouring castle and compares their report with the server's own state,
 * then checks which targets are refused. The fixture logs a newcomer in and looks for the
 * neighbour in the window round his castle. Time moves by advancing the server's clock to the end
 * of each march.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// A newcomer beside a lord of the sea, whose castle his scouts may look at.
class Scouting : public testing::Test {
protected:
    // The members are built in the order of their declaration, so the server runs before the lord
    // is made and the client connects.
    Scouting() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) {
        castle_ = client_.logIn(uid_)["castle"];
        const Json objects = client_.ask("World.getObjects", {{"x", castle_["x"]}, {"y", castle_["y"]}})["objects"];
        for (const Json& object : objects) {
            // When several castles match, the last one stays. Without a match target_ stays null,
            // which the tests check first.
            if (object["oid"] == 2001 && object["uid"] != uid_) target_ = object;
        }
    }

    ServerUnderTest server_{{.seed = 8}};
    std::int64_t uid_;
    GameClient client_;
    Json castle_;
    Json target_;
};

TEST_F(Scouting, ScoutsReportTheCastlesStoresAndTroopsAndComeHome) {
    ASSERT_TRUE(target_.is_object());
    const std::int64_t owner = target_["uid"];
    // A copy taken before the scouts leave, so the report can be compared with it after the lock
    // on the game is gone.
    const Lord seen = server_.server().withGame([&](Game& game) { return game.state().lord(owner); });
    EXPECT_EQ(client_.ask("March.getScoutInfo", {{"uid", owner}}),
              (Json{{"_method", "March.getScoutInfo"}, {"nick", seen.user.nick}}));

    EXPECT_EQ(client_.ask("March.scout", {{"type", 2}, {"x", target_["x"]}, {"y", target_["y"]}}),
              (Json{{"_method", "March.scout"}}));
    const Json going = client_.awaitOwnMarch(uid_);
    EXPECT_EQ(going["type"], 2);
    EXPECT_EQ(going["to_uid"], owner);

    server_.advance(going["end_time"].get<std::int64_t>() - server_.now());
    // The mail must be awaited before the march: waiting for one method discards the others, so
    // the reverse order would lose the report.
    const Json report = client_.await("Mail.getMail")["mail"];
    const Json back = client_.awaitOwnMarch(uid_);
    EXPECT_EQ(report["sub_type"], 301);
    // Title and content are strings that hold JSON themselves and need a second parse.
    const Json title = Json::parse(report["title"].get<std::string>());
    EXPECT_EQ(title["nick"], seen.user.nick);
    const Json content = Json::parse(report["content"].get<std::string>());
    EXPECT_EQ(content["food"], seen.user.food);
    std::int64_t troops = 0;
    const Json detail = client_.ask("Mail.getDetail", {{"id", report["id"]}});
    for (const Json& entry : detail["mail"]["army_scout"]) troops += entry["num"].get<std::int64_t>();
    std::int64_t home = 0;
    for (const auto& [aid, num] : seen.army) home += num;
    // The army includes troops on the march, so they are taken off: 100 owned with 30 away leaves
    // 70 to be seen.
    for (const auto& [aid, num] : seen.marchArmy) home -= num;
    EXPECT_EQ(troops, home);
    EXPECT_EQ(title["army"], home);

    EXPECT_EQ(back["action"], 3);
    server_.advance(back["end_time"].get<std::int64_t>() - server_.now());
    EXPECT_EQ(client_.await("March.armyBack")["army"], Json::array()) << "scouts carry no troops";
}

TEST_F(Scouting, RefusesTargetsThatAreNotAnotherLordsOrAreAtPeace) {
    ASSERT_TRUE(target_.is_object());
    // In turn: his own castle, two march types that do not fit this target, and a place with no
    // castle.
    const std::vector<std::pair<Json, int>> cases{
        {{{"type", 2}, {"x", castle_["x"]}, {"y", castle_["y"]}}, 13971},
        {{{"type", 4}, {"x", target_["x"]}, {"y", target_["y"]}}, 13971},
        {{{"type", 3}, {"x", target_["x"]}, {"y", target_["y"]}}, 13960},
        {{{"type", 2}, {"x", 5000}, {"y", 0}}, 13971},
    };
    for (const auto& [fields, code] : cases) EXPECT_EQ(client_.ask("March.scout", fields)["code"], code) << fields;
    // Sets the bit directly in the game state and keeps the other bits. The request below is the
    // one that succeeds in the test above, so only this bit can cause the refusal.
    server_.server().withGame(
        [&](Game& game) { game.state().sea.at(target_["x"], target_["y"])->value |= world::CASTLE_PROTECTED; });
    EXPECT_EQ(client_.ask("March.scout", {{"type", 2}, {"x", target_["x"]}, {"y", target_["y"]}})["code"], 13293);
    EXPECT_EQ(client_.ask("March.getScoutInfo", {{"uid", 123456789}})["code"], 13971);
}

} // namespace
} // namespace vz::test
