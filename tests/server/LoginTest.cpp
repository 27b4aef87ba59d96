/*
 * Follows a player from the gateway to the first screens of the game. The gateway turns a device
 * id into a user id and names the game port; the client then connects there and receives the
 * lord's whole state in the User.login reply. The tests pin that state for a newcomer, for a user
 * id the server has not met, and for a veteran start.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Login, TheGatewayNamesTheGamePortWhereTheNewLordLogsIn) {
    ServerUnderTest server;
    const Json reply = server.gateway("User.login", {{"pid", "device-a"}, {"pf", 1}});
    ASSERT_TRUE(reply.is_object());
    // The port has to be the one this server really listens on, because the client below connects
    // to whatever the reply names.
    EXPECT_EQ(reply["data"]["server"], (Json{{"host", "127.0.0.1"}, {"port", server.gamePort()}}));
    EXPECT_EQ(reply["data"]["platform"], Json::parse(R"([{"pf":1,"pid":"device-a"}])"));
    const std::int64_t uid = reply["data"]["user"]["uid"];
    // Asking again with a known device must not create a second lord, while another device must
    // get its own.
    EXPECT_EQ(server.newLord("device-a"), uid) << "the same device plays the same lord";
    EXPECT_NE(server.newLord("device-b"), uid);

    GameClient client(reply["data"]["server"]["port"]);
    const Json login = client.logIn(uid);
    ASSERT_EQ(login["_method"], "User.login");
    const Json& user = login["user"];
    EXPECT_EQ(user["uid"], uid);
    const Json expected = Json::parse(R"({"lv":1,"exp":0,"gold":5000,"food":60000,"stone":60000,"metal":30000,
        "oil":20000,"water":500,"energy":100,"aid":0})");
    // Checks the listed fields only, so the user object may carry more, such as the power tested
    // next.
    for (const auto& [field, value] : expected.items()) EXPECT_EQ(user[field], value) << field;
    // Level 1 counts 22, the level-2 citadel 72, the barracks 11 and 200 troops of power 1 each.
    EXPECT_EQ(user["power"], 22 + 72 + 11 + 200);
    // The barracks are bid 3 at position 0 and the citadel is bid 1 at position 4. Status 0 with
    // both times 0 means that no work is under way.
    EXPECT_EQ(login["building"], Json::parse(R"([
        {"pos":0,"bid":3,"lv":1,"status":0,"begin_time":0,"end_time":0},
        {"pos":4,"bid":1,"lv":2,"status":0,"begin_time":0,"end_time":0}])"));
    EXPECT_EQ(login["army"], Json::parse(R"([{"aid":8001,"num":200}])"));
    EXPECT_EQ(login["march_army"], Json::array());
    EXPECT_EQ(login["cage"], Json::parse(R"([{"lv":1,"num":3}])"));
    EXPECT_EQ(login["merchant_goods"], Json::array());
    EXPECT_FALSE(login.contains("merchant_march")) << "the ship is at home";
    const Json& castle = login["castle"];
    EXPECT_EQ(castle["oid"], 2001);
    EXPECT_EQ(castle["size"], 3);
    EXPECT_EQ(castle["uid"], uid);
    // The castle on the map shows the level of the citadel, 2, and not the lord's own level, which
    // is 1.
    EXPECT_EQ(castle["lv"], 2);
    EXPECT_EQ(castle["value"], 1) << "a newcomer's castle is under peace";
    EXPECT_EQ(login["alliances"].size(), 3U);
    EXPECT_GT(login["bag"].size(), 10U);
}

TEST(Login, AnUnknownUserIdOnConnectGetsALordAndTheMapsFirstQuestionsAreAnswered) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    // The gateway is skipped: connecting with an unused id is enough to get a lord under exactly
    // that id.
    const Json login = client.logIn(777);
    EXPECT_EQ(login["user"]["uid"], 777);
    const Json& castle = login["castle"];

    // A new lord already has one unread letter of type 4.
    EXPECT_EQ(client.ask("Mail.getUnread"),
              Json::parse(R"({"_method":"Mail.getUnread","mails":[{"type":4,"num":1}]})"));
    EXPECT_EQ(client.ask("Hospital.getWounded"), Json::parse(R"({"_method":"Hospital.getWounded","wounded":[]})"));
    EXPECT_EQ(client.ask("World.getSavePoints"), Json::parse(R"({"_method":"World.getSavePoints","points":[]})"));
    EXPECT_EQ(client.ask("Task.getTask"),
              Json::parse(R"({"_method":"Task.getTask","task":{"task0":1010,"status0":0,"value0":0,
        "task1":1010,"status1":0,"value1":0,"task2":1020,"status2":0,"value2":0,"task3":1030,"status3":0,"value3":0,
        "task4":1040,"status4":0,"value4":0}})"));
    const Json alliances = client.ask("Alliance.getSomeAlliance");
    ASSERT_EQ(alliances["alliances"].size(), 3U);
    for (const Json& alliance : alliances["alliances"]) {
        EXPECT_TRUE(alliance["name"].is_string() && alliance["short"].is_string());
    }
    const Json chats = client.ask("Chat.getWorldChats");
    const Json last = client.ask("Chat.getWorldLastChat");
    // The world chat may or may not hold lines at the start, so both cases are accepted. With no
    // lines the last chat has no chat field at all; otherwise it must equal the final entry of the
    // list.
    if (chats["chats"].empty()) {
        EXPECT_FALSE(last.contains("chat"));
    } else {
        EXPECT_EQ(last["chat"], chats["chats"].back());
    }

    const Json marches = client.ask("March.getAll");
    // Other lords' fleets may be at sea. For each one, the tile it sailed from must belong to the
    // march's own user; with no marches the loop checks nothing.
    for (const Json& march : marches["marches"]) {
        const Json owner = client.ask("World.getPoint", {{"x", march["from_x"]}, {"y", march["from_y"]}});
        EXPECT_EQ(owner["point"]["uid"], march["uid"]) << "a fleet sails from its lord's castle";
    }
    EXPECT_EQ(marches["merchant_marches"], Json::array());
    EXPECT_TRUE(castle["x"].is_number());
}

TEST(Login, AVeteranHasSomethingOnEveryScreen) {
    // The start kind is a server option and applies to the lord created below, so it must be set
    // before newLord().
    ServerUnderTest server({.start = StartKind::veteran});
    GameClient client(server.gamePort());
    const Json login = client.logIn(server.newLord("device-v"));
    EXPECT_EQ(login["building"].size(), 9U);
    EXPECT_EQ(login["castle"]["lv"], 14);
    EXPECT_EQ(login["user"]["alv"], 5);
    EXPECT_GE(login["alliance_members"].size(), 1U);
    EXPECT_EQ(login["world_cages"].size(), 2U);
    EXPECT_EQ(login["merchant_goods"].size(), 3U);
    EXPECT_EQ(login["buff_limit"].size(), 1U);
    EXPECT_FALSE(client.ask("Hospital.getWounded")["wounded"].empty());
    EXPECT_EQ(client.ask("World.getSavePoints")["points"].size(), 2U);
    // Unread letters are counted by type, and types with none are left out.
    EXPECT_EQ(client.ask("Mail.getUnread")["mails"], Json::parse(R"([{"type":1,"num":1},{"type":4,"num":2}])"));
    // Status 1 marks a building under construction; exactly one of the nine must be in that state.
    const auto upgrading = std::ranges::count_if(login["building"], [](const Json& b) { return b["status"] == 1; });
    EXPECT_EQ(upgrading, 1);
}

} // namespace
} // namespace vz::test
