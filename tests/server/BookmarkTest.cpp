/*
 * Saves, changes and deletes bookmarks over one link, then logs in over a second link to see what
 * the server kept. The first client lives in an inner block, so its link is closed before the
 * second opens. Refused commands are mixed in, and the later lists show that they left nothing
 * behind.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Bookmarks, AreKeptNewestFirstOneToATileAndComeBackWithTheNextLogin) {
    ServerUnderTest server({.seed = 42});
    const std::int64_t uid = server.newLord("device-a");
    {
        GameClient client(server.gamePort());
        (void)client.logIn(uid);
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 402}, {"y", 298}, {"type", 3}, {"name", "Raiders"}}),
                  (Json{{"_method", "World.savePoint"}}));
        (void)client.ask("World.savePoint", {{"x", 10}, {"y", 1200}, {"type", 1}, {"name", "Quiet cove"}});
        // The tile alone decides: another type and name do not make room for a second bookmark on
        // it.
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 10}, {"y", 1200}, {"type", 2}, {"name", "Again"}})["code"],
                  13225);
        // 1200 is the last valid coordinate, as the bookmark above with y 1200 shows; 1201 is
        // refused.
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 1201}, {"y", 5}, {"type", 1}, {"name", "Off the sea"}})["code"],
                  13960);
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 5}, {"y", 5}, {"type", 4}, {"name", "No such kind"}})["code"],
                  13960);
        // The longest name that the client's field takes: twenty characters of four bytes each.
        std::string longest;
        // The result is 80 bytes but 20 characters. It is accepted, while the same name with one
        // more letter, 21 characters, is refused further down.
        for (int i = 0; i < 20; ++i) longest += "\U0001F41F";
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 6}, {"y", 6}, {"type", 1}, {"name", longest}}),
                  (Json{{"_method", "World.savePoint"}}));
        EXPECT_EQ(client.ask("World.savePoint", {{"x", 7}, {"y", 6}, {"type", 1}, {"name", longest + "a"}})["code"],
                  13960);
        (void)client.ask("World.deletePoint", {{"x", 6}, {"y", 6}});
        (void)client.ask("World.updatePoint", {{"x", 402}, {"y", 298}, {"type", 2}, {"name", "Old friends"}});
        EXPECT_EQ(client.ask("World.deletePoint", {{"x", 7}, {"y", 7}})["code"], 13971);
        // The bookmark at 402, 298 was saved first and still leads the list, because updating it
        // made it the newest.
        EXPECT_EQ(client.ask("World.getSavePoints")["points"],
                  Json::parse(R"([{"x": 402, "y": 298, "type": 2, "name": "Old friends", "uid": )" +
                              std::to_string(uid) +
                              R"(}, {"x": 10, "y": 1200, "type": 1, "name": "Quiet cove", "uid": )" +
                              std::to_string(uid) + "}]"));
        (void)client.ask("World.deletePoint", {{"x", 402}, {"y", 298}});
    }
    GameClient again(server.gamePort());
    (void)again.logIn(uid);
    const Json points = again.ask("World.getSavePoints")["points"];
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points[0]["name"], "Quiet cove");
}

} // namespace
} // namespace vz::test
