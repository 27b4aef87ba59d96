/*
 * Checks what a lord may change in his profile, what it costs, and what other lords see of it,
 * then the ranking lists. Each test starts its own server and talks to it through a game client.
 * The gold read at the first login is the base for the later sums, so the order of the paid
 * changes matters.
 */
#include "Peer.h"

namespace vz::test {
namespace {

// Three accepted changes bring the price to 800 gold; a row of refused ones follows, and a second
// login shows that they changed and cost nothing.
TEST(ProfileRules, NamesPortraitsAndFlagsAreChangedForGoldWithinTheirRules) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Json login = client.logIn(server.newLord("device-a"));
    const std::int64_t gold = login["user"]["gold"].get<std::int64_t>();

    // Comparing the whole object also proves that no other field comes back; the client has
    // already taken the clock out of the answer.
    EXPECT_EQ(client.ask("User.changeNickByGold", {{"nick", "Nina Tidewater"}}),
              (Json{{"_method", "User.changeNickByGold"}, {"nick", "Nina Tidewater"}, {"gold", gold - 200}}));
    // The sums run on: 200 for the name and 400 for the portrait make 600, and the flag's 200
    // makes 800.
    EXPECT_EQ(client.ask("User.changeHeadByGold", {{"head", 3}})["gold"], gold - 600);
    EXPECT_EQ(client.ask("User.changeFlag", {{"flag", 12}}),
              (Json{{"_method", "User.changeFlag"}, {"flag", 12}, {"gold", gold - 800}}));

    // Code 13960 answers values outside the rules, such as names of 2 or 16 characters, while
    // 13225 answers something already held.
    const struct {
        std::string_view method;
        Json fields;
        int code;
    } refused[] = {
        {"User.changeNickByGold", {{"nick", "No"}}, 13960},
        {"User.changeNickByGold", {{"nick", "Sixteen letters!"}}, 13960},
        {"User.changeNickByGold", {{"nick", "a::b and more"}}, 13960},
        {"User.changeNickByGold", {{"nick", "line\nbreak"}}, 13960},
        {"User.changeHeadByGold", {{"head", 5}}, 13960},
        {"User.changeHeadByGold", {{"head", 3}}, 13225}, // the portrait held
        {"User.changeFlag", {{"flag", 0}}, 13960},
        {"User.changeFlag", {{"flag", 43}}, 13960},
    };
    for (const auto& [method, fields, code] : refused) {
        EXPECT_EQ(client.ask(method, fields)["code"], code) << method << fields.dump();
    }
    const Json again = client.ask("User.login");
    EXPECT_EQ(again["user"]["nick"], "Nina Tidewater");
    EXPECT_EQ(again["user"]["head"], 3);
    EXPECT_EQ(again["user"]["flag"], 12);
    EXPECT_EQ(again["user"]["gold"], gold - 800);

    // Another lord may not take the name, and sees the profile.
    GameClient other(server.gamePort());
    (void)other.logIn(server.newLord("device-b"));
    // The name is well formed, since the first lord got it, so the code is 13225 and not 13960.
    EXPECT_EQ(other.ask("User.changeNickByGold", {{"nick", "Nina Tidewater"}})["code"], 13225);
    const Json profile = other.ask("User.getInfo", {{"uid", again["user"]["uid"]}});
    EXPECT_EQ(profile["nick"], "Nina Tidewater");
    EXPECT_EQ(profile["head"], 3);
    EXPECT_EQ(other.ask("User.getInfo", {{"uid", 1}})["code"], 13971);
}

TEST(ProfileRules, RankingsOrderTheLordsAndPlaceThePlayer) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));
    const Json power = client.ask("User.getRankByPower");
    ASSERT_FALSE(power["rank_list"].empty());
    // Starting at row 1 gives each row a predecessor; equal powers may stand side by side.
    for (std::size_t row = 1; row < power["rank_list"].size(); ++row) {
        EXPECT_GE(power["rank_list"][row - 1]["power"], power["rank_list"][row]["power"]);
    }
    EXPECT_GE(power["my_rank"], 1);
    EXPECT_LE(power["rank_list"].size(), 100U);
    // The default of 0 lets an answer without the field pass like one that says 0.
    EXPECT_EQ(client.ask("Alliance.getRankByPower").value("my_rank", 0), 0) << "a newcomer has no alliance";
    EXPECT_TRUE(client.ask("User.getRankByCastleLv").contains("rank_list"));
    EXPECT_TRUE(client.ask("User.getRankByUserLv").contains("rank_list"));
}

} // namespace
} // namespace vz::test
