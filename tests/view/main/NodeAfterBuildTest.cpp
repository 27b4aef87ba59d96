/*
 * Checks the countdown that hangs on a building while a job runs there. A test puts a job into the
 * building store with job(), hangs a node on the running scene with hang(), lets time pass and
 * reads the clock, the bar, the icons and the requests that reached the server's end. The times in
 * the record are set against the server's clock, and so is the time left that the node shows. What
 * happens near or at the end depends on the node's kind: an upgrade is completed, troops wait to
 * be collected, and a heal is reported.
 */
#include "view/main/NodeAfterBuild.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/world/WorldStage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These are slots, not kinds of building: one test below puts a hospital into slot 0.
constexpr int BARRACKS = 0;
constexpr int CITADEL = 4;

/// Countdowns on a running scene, with the link to the test's server end open and the server's clock ticking.
struct Countdown : WorldStage {
    // The clock is started first, because job() works out its times from getServerTime().
    Countdown() {
        stores.system().start(NOW);
        link();
    }

    /// Gives the slot a job that began `done` seconds ago and has `left` to go.
    void job(int pos, int bid, int status, std::int64_t done, std::int64_t left) {
        // The length of the job is `done` plus `left`. A negative `left` gives a job that is over
        // already.
        const std::int64_t now = stores.system().getServerTime();
        stores.building().updateBuilding(
            {.pos = pos, .bid = bid, .lv = 2, .status = status, .begin_time = now - done, .end_time = now + left});
    }
    NodeAfterBuild& hang(int pos, NodeAfterBuild::Kind kind) {
        auto node = NodeAfterBuild::create(client, pos, kind);
        // Nothing is created for a slot without a building; throwing here ends the test with a
        // reason instead of a null pointer.
        if (!node) throw std::runtime_error("no building in the slot");
        NodeAfterBuild& hung = scene->addChild(std::move(node));
        pilot.wait(Pilot::FRAME);
        // The scene owns the node by now, so the reference holds only until the node is removed.
        return hung;
    }
    [[nodiscard]] static std::string clock(const NodeAfterBuild& node) {
        return dynamic_cast<TextBox&>(*node.find("txt_countDown")).text();
    }
    [[nodiscard]] static double percent(const NodeAfterBuild& node) {
        return dynamic_cast<ProgressBar&>(*node.find("loading_countDown")).percent();
    }
};

TEST_F(Countdown, TheBarShowsThePartDoneAndTheClockRunsDownEverySecond) {
    stores.building().setData({{.pos = 4, .bid = 1, .lv = 5}, {.pos = 1, .bid = 6, .lv = 3}});
    // 750 of 1,000 seconds are done, which is 75 percent, and the 250 left read as 4 minutes and
    // 10 seconds.
    job(1, 6, 2, 750, 250);
    NodeAfterBuild& node = hang(1, NodeAfterBuild::Kind::work);
    EXPECT_EQ(clock(node), "00:04:10");
    EXPECT_DOUBLE_EQ(percent(node), 75);
    pilot.wait(1);
    EXPECT_EQ(clock(node), "00:04:09");
    EXPECT_EQ(node.find("fence"), nullptr) << "only an upgrade has a fence";
}

TEST_F(Countdown, TheFreeFinishShowsFromTheFirstSecondBelowTenMinutes) {
    // The limit itself is not free: 601 and 600 show no icon, 599 does.
    for (const auto& [left, free] : {std::pair{601, false}, {600, false}, {599, true}}) {
        job(CITADEL, 1, 1, 100, left);
        NodeAfterBuild& node = hang(CITADEL, NodeAfterBuild::Kind::upgrade);
        EXPECT_EQ(node.find("freeIcon") != nullptr, free) << left;
        EXPECT_NE(node.find("fence"), nullptr) << left;
        // Takes the node away so that the next case does not hang a second one on the same slot.
        node.removeFromParent();
    }
    // The same limit again, crossed by a running clock: 601 goes to 600 after one second, still
    // without the icon, and to 599 after the next.
    job(CITADEL, 1, 1, 100, 601);
    NodeAfterBuild& node = hang(CITADEL, NodeAfterBuild::Kind::upgrade);
    pilot.wait(1);
    EXPECT_EQ(node.find("freeIcon"), nullptr) << "600 is shown after 601";
    pilot.wait(1);
    ASSERT_NE(node.find("freeIcon"), nullptr);
    EXPECT_THAT(sentMethods(), IsEmpty());
    ASSERT_TRUE(pilot.tap("freeIcon"));
    EXPECT_THAT(sentMethods(), ElementsAre("Building.upgradeComplete"));
}

TEST_F(Countdown, AnUpgradeThatEndedWhileThePlayerWasAwayIsCompletedAtOnce) {
    // The job ended five seconds ago, so the request must go out without a tap and well before a
    // full second has passed.
    job(CITADEL, 1, 1, 100, -5);
    NodeAfterBuild& node = hang(CITADEL, NodeAfterBuild::Kind::upgrade);
    pilot.wait(0.2);
    const std::vector<nlohmann::json> sent = server.sent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], nlohmann::json::parse(R"({"_method":"Building.upgradeComplete","pos":4})"));
    pilot.wait(3);
    // The first request was already read out above, so this looks only at the three seconds since.
    // The time left stays below zero meanwhile, and that must not make the node ask again.
    EXPECT_THAT(sentMethods(), IsEmpty()) << "asked once; the map takes the node away on the answer";
    EXPECT_EQ(node.left() < 0, true);
}

TEST_F(Countdown, FinishedTroopsWaitBehindAnIconThatCollectsThemOnce) {
    job(BARRACKS, 3, 2, 100, 2);
    NodeAfterBuild& node = hang(BARRACKS, NodeAfterBuild::Kind::train);
    EXPECT_EQ(node.find("collectIcon"), nullptr);
    // The two seconds that were left run out here; the icon then takes the place of the clock, and
    // nothing is collected until it is tapped.
    pilot.wait(2);
    ASSERT_NE(node.find("collectIcon"), nullptr);
    EXPECT_FALSE(node.find("txt_countDown")->isVisible());
    ASSERT_TRUE(pilot.tap("collectIcon"));
    pilot.wait(0.2);
    const std::vector<nlohmann::json> sent = server.sent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0], nlohmann::json::parse(R"({"_method":"Barrack.gain","pos":0})"));
    // The icon goes with the tap, so it cannot send the same request twice.
    EXPECT_EQ(node.find("collectIcon"), nullptr);
}

TEST_F(Countdown, HospitalsThatShareAHealReportItsEndOnce) {
    stores.building().setData(
        {{.pos = 4, .bid = 1, .lv = 5}, {.pos = 0, .bid = 7, .lv = 2}, {.pos = 2, .bid = 7, .lv = 1}});
    job(0, 7, 2, 10, 3);
    job(2, 7, 2, 10, 3);
    // Both hospitals run out after three seconds, and this one flag is shared between them. It has
    // to be true for the end to be reported, and it is false afterwards, so the pair sends a
    // single message.
    stores.heal().healFinished = true;
    hang(0, NodeAfterBuild::Kind::heal);
    hang(2, NodeAfterBuild::Kind::heal);
    pilot.wait(4);
    EXPECT_THAT(sentMethods(), ElementsAre("Hospital.healComplete"));
    EXPECT_FALSE(stores.heal().healFinished);
}

TEST_F(Countdown, AWorkWithoutATimedJobActsAtOnceAndShowsNothing) {
    // The record in slot 1 has neither status nor times, so there is nothing to count: the clock
    // stays empty, the bar stays at 0 and no request is sent.
    stores.building().setData({{.pos = 4, .bid = 1, .lv = 5}, {.pos = 1, .bid = 8, .lv = 3}});
    NodeAfterBuild& node = hang(1, NodeAfterBuild::Kind::work);
    pilot.wait(2);
    EXPECT_EQ(clock(node), "");
    EXPECT_DOUBLE_EQ(percent(node), 0);
    EXPECT_THAT(sentMethods(), IsEmpty());
}

TEST_F(Countdown, ACountdownUnderAnotherScreenTakesUpTheServersTimeWhenShownAgain) {
    job(CITADEL, 1, 1, 0, 1000);
    NodeAfterBuild& node = hang(CITADEL, NodeAfterBuild::Kind::upgrade);
    client.director().push(std::make_unique<Scene>());
    // Of 1,000 seconds 30 pass under the other screen, leaving 970, or 16:10, and a bar at 3
    // percent. A node that only counted its own ticks would come back showing the old time.
    pilot.wait(30);
    client.director().pop();
    pilot.wait(Pilot::FRAME);
    EXPECT_EQ(clock(node), "00:16:10");
    EXPECT_DOUBLE_EQ(percent(node), 3);
}

TEST(CountdownKind, FollowsTheJobOfTheRecord) {
    using Kind = NodeAfterBuild::Kind;
    // Status 1 is an upgrade whatever the building, as bid 7 shows by appearing with both
    // statuses. Under status 2 the bid decides, and status 0 gives no countdown.
    const std::pair<BuildingRecord, std::optional<Kind>> cases[] = {
        {{.bid = 1, .status = 1}, Kind::upgrade}, {{.bid = 7, .status = 1}, Kind::upgrade},
        {{.bid = 2, .status = 2}, Kind::train},   {{.bid = 5, .status = 2}, Kind::train},
        {{.bid = 7, .status = 2}, Kind::heal},    {{.bid = 6, .status = 2}, Kind::work},
        {{.bid = 8, .status = 2}, Kind::work},    {{.bid = 3, .status = 0}, std::nullopt},
    };
    for (const auto& [record, kind] : cases) EXPECT_EQ(NodeAfterBuild::kindOf(record), kind) << record.bid;
}

} // namespace
} // namespace vz::test
