/*
 * Looks at the sea as a client is shown it: the objects in a window, the same sea from the same
 * seed, and fleets that move with the clock. Fixed seeds make the neighbourhood repeatable, so the
 * tests can count on certain objects being there. The last test depends on the order in which the
 * pushes arrive.
 */
#include "Peer.h"

#include <set>

namespace vz::test {
namespace {

TEST(World, ObjectsAroundTheCastleAreTheCastleAndItsNeighbours) {
    ServerUnderTest server({.seed = 42});
    GameClient client(server.gamePort());
    const Json login = client.logIn(server.newLord("device-a"));
    const int x = login["castle"]["x"];
    const int y = login["castle"]["y"];

    // The castle is 3 by 3, so one step from its anchor is its middle tile.
    const Json answer = client.ask("World.getObjects", {{"x", x + 1}, {"y", y + 1}});
    EXPECT_EQ(answer["x"], x + 1);
    EXPECT_EQ(answer["y"], y + 1);
    const int range = answer["range"];
    // A multiset keeps duplicates, so it can count the objects of a kind.
    std::multiset<int> kinds;
    for (const Json& object : answer["objects"]) {
        kinds.insert(object["oid"].get<int>());
        const int size = object["size"];
        // An object belongs to the window if any of its tiles does. With the centre at 50 and a
        // range of 10, a size 3 object at 38 reaches tile 40 and counts; at 37 it would not.
        EXPECT_TRUE(object["x"].get<int>() + size > x + 1 - range && object["x"].get<int>() <= x + 1 + range);
        EXPECT_TRUE(object["y"].get<int>() + size > y + 1 - range && object["y"].get<int>() <= y + 1 + range);
    }
    EXPECT_EQ(std::ranges::count(answer["objects"], login["castle"]), 1) << "the own castle as the login gave it";
    EXPECT_GE(kinds.count(2001), 2U) << "other lords live near";
    EXPECT_GE(kinds.count(1101), 4U) << "monsters";
    EXPECT_GE(kinds.count(1401) + kinds.count(1402), 2U) << "resource points";
    EXPECT_GE(kinds.count(1201), 1U) << "drifts";
    EXPECT_EQ(kinds.count(2101), 1U) << "ruins";
    EXPECT_GE(kinds.count(1001), 1U) << "the neighbours' cages";

    const Json port = client.ask("World.getObjects", {{"x", 200}, {"y", 200}});
    EXPECT_EQ(std::ranges::count_if(port["objects"], [](const Json& object) { return object["oid"] == 2201; }), 1);
}

TEST(World, TheSameSeedMakesTheSameSea) {
    // Each call builds a new server, so nothing but the seed links two results. The client removes
    // the clock from the answer, which would otherwise spoil the comparison.
    const auto sea = [](std::uint64_t seed) {
        ServerUnderTest server({.seed = seed});
        GameClient client(server.gamePort());
        const Json login = client.logIn(server.newLord("device-a"));
        return client.ask("World.getObjects", {{"x", login["castle"]["x"]}, {"y", login["castle"]["y"]}});
    };
    EXPECT_EQ(sea(5), sea(5));
    EXPECT_NE(sea(5), sea(6));
}

TEST(World, FleetsOfTheSeasLordsSailOnTheClockAndEveryPlayerHears) {
    ServerUnderTest server({.seed = 3, .speed = 10});
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));
    const Json marches = client.ask("March.getAll")["marches"];
    ASSERT_FALSE(marches.empty()) << "this seed sends a fleet out";
    // The march that ends first is also the first to change when the clock moves on.
    const Json& first =
        *std::ranges::min_element(marches, {}, [](const Json& m) { return m["end_time"].get<std::int64_t>(); });
    EXPECT_EQ(first["action"], 1);
    EXPECT_EQ(first["type"], 10);

    // Stops exactly at the arrival, so that the work begins at the time the voyage ended.
    server.advance(first["end_time"].get<std::int64_t>() - server.now());
    const Json update = client.await("March.updated");
    const Json& march = update["march"];
    EXPECT_EQ(march["id"], first["id"]);
    EXPECT_EQ(march["action"], 2) << "at work at the point";
    EXPECT_EQ(march["begin_time"], first["end_time"]);
    // The push for the point must come after the one for the march, since waiting for the march
    // discards others before it.
    const Json point = client.await("World.updated");
    EXPECT_EQ(point["x"], first["to_x"]);
    EXPECT_EQ(point["object"]["uid"], first["uid"]);
    EXPECT_EQ(point["object"]["mid"], first["id"]) << "the point is worked by that fleet";
}

} // namespace
} // namespace vz::test
