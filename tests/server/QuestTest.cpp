/*
 * Follows one lord through the quest slots: a building finishes the main quest in slot 0, and
 * trained troops finish the side quest in slot 1. Progress arrives as a push whose field names end
 * in the slot's number, and a claim pays and puts the next quest in the slot.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Quest, QuestsAdvanceWithTheCastleAndPayOnceWhenClaimed) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    // The first main quest asks for a storehouse.
    EXPECT_EQ(client.ask("Task.getReward", {{"index", 0}})["code"], 13225) << "not done yet";
    (void)client.ask("Building.build", {{"pos", 1}, {"bid", 6}});
    // The client drops other messages while it waits for an answer, so this push must follow the
    // answer to the build.
    EXPECT_EQ(client.await("Task.updated")["task"], (Json{{"status0", 1}, {"value0", 1}}));

    const Json claimed = client.ask("Task.getReward", {{"index", 0}});
    EXPECT_EQ(claimed["exp"], 10);
    EXPECT_EQ(claimed["lv"], 1);
    // The next quest asks for a level-2 citadel, which stands already.
    EXPECT_EQ(claimed["task"]["task0"], 1020);
    EXPECT_EQ(claimed["task"]["status0"], 1);
    EXPECT_EQ(claimed["task"]["value0"], 2);
    // This second claim pays for quest 1020, not for the first one again.
    EXPECT_EQ(client.ask("Task.getReward", {{"index", 0}})["task"]["task0"], 1030) << "claimed once, it moves on";

    const Json login = client.ask("User.login");
    // The build took 840 and the two claims paid 4500 and 7500, which leaves 71160.
    EXPECT_EQ(login["user"]["stone"], 60000 - 840 + 4500 + 7500);
    EXPECT_EQ(login["user"]["gold"], 5000 + 99);
    EXPECT_EQ(std::ranges::count(login["bag"], Json{{"gid", 2029}, {"num", 6 + 2}}), 1);

    // A side quest counts troops trained at the barracks.
    (void)client.ask("Barrack.trainImmediately", {{"pos", 0}, {"aid", 8001}, {"num", 10}});
    (void)client.ask("Barrack.gain", {{"pos", 0}});
    EXPECT_EQ(client.await("Task.updated")["task"], (Json{{"status1", 1}, {"value1", 10}}));
    const Json side = client.ask("Task.getReward", {{"index", 1}});
    EXPECT_EQ(side["task"]["task1"], 1050) << "the first side quest that no slot has held";

    // No quest slot has this index.
    EXPECT_EQ(client.ask("Task.getReward", {{"index", 7}})["code"], 13960);
}

} // namespace
} // namespace vz::test
