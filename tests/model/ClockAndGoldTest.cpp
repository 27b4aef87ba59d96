/*
 * Checks the server clock, the writing of durations and the prices in gold for time and missing
 * resources. The clock moves only through the fixture's scheduler, so the tests decide when a
 * second passes. Prices are held to tables of worked examples, and goldPrice joins the price of
 * time and that of resources before comparing the sum with the player's gold.
 */
#include "StoreFixture.h"
#include "model/GoldProxy.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Clock : public StoreTest {};

TEST_F(Clock, StartKeepsTheServerTimeAndTicksOnceASecond) {
    auto& ticks = record<ServerTimeChanged>();
    SystemProxy& clock = stores.system();
    // Nothing ticks before start, even when time passes.
    scheduler.advance(1);
    EXPECT_THAT(ticks, IsEmpty());

    clock.setServerTime(1800000000);
    clock.start();
    EXPECT_EQ(clock.getServerTime(), 1800000000);
    scheduler.advance(1);
    scheduler.advance(1);
    EXPECT_THAT(ticks,
                ElementsAre(Field(&ServerTimeChanged::time, 1800000001), Field(&ServerTimeChanged::time, 1800000002)));

    // A later login's start neither resets the time nor starts a second tick.
    clock.start(5);
    scheduler.advance(1);
    EXPECT_EQ(clock.getServerTime(), 1800000003);
}

TEST_F(Clock, WithoutAServerTimeTheDeviceClockStandsIn) {
    stores.system().start();
    EXPECT_EQ(stores.system().getServerTime(), deviceTime);
}

TEST(Duration, IsWrittenInHoursBelowADayAndWithDaysFromOne) {
    EXPECT_EQ(SystemProxy::format(0), "00:00:00");
    EXPECT_EQ(SystemProxy::format(3661), "01:01:01");
    EXPECT_EQ(SystemProxy::format(86399), "23:59:59");
    // From one day on the text changes its form: days in front and an "s" at the end.
    EXPECT_EQ(SystemProxy::format(86400), "1d 00:00:00s");
    EXPECT_EQ(SystemProxy::format(86400 + 3661), "1d 01:01:01s");
}

TEST(Gold, ForTimeFollowsTheWorkedExamples) {
    const std::pair<double, std::int64_t> prices[] = {{0, 0},      {0.5, 0},     {1, 1},       {30, 2},
                                                      {60, 3},     {300, 16},    {600, 29},    {1800, 80},
                                                      {3600, 150}, {28800, 974}, {86400, 2619}};
    for (const auto& [seconds, gold] : prices) EXPECT_EQ(time2gold(seconds), gold) << seconds;
}

TEST(Gold, ForResourcesRoundsEachEntryUp) {
    // Each entry is rounded up by itself before the sum. Four resources short by 1 cost 4, and two
    // entries for the same food cost 2 because they are not merged first. A resource without a
    // price, such as water, adds 0.
    const std::vector<std::pair<std::vector<Shortfall>, std::int64_t>> prices = {
        {{{"food", 241}}, 2},  {{{"food", 1}, {"stone", 1}, {"metal", 1}, {"oil", 1}}, 4},
        {{{"oil", 25}}, 3},    {{}, 0},
        {{{"water", 500}}, 0}, {{{"food", 1}, {"food", 1}}, 2},
    };
    for (const auto& [shortfalls, gold] : prices) EXPECT_EQ(resource2gold(shortfalls), gold);
}

TEST(Gold, APriceIsAffordableOnceItFallsToThePlayersGold) {
    const Shortfall lacking[] = {{"metal", 40000}};
    // An hour costs 150 and the metal 1000, so 1150 is above the 1000 held. Without the hour the
    // price equals what is held, and that is enough.
    const GoldPrice tooDear = goldPrice(3600, lacking, 1000);
    EXPECT_EQ(tooDear.text, "1,150");
    EXPECT_FALSE(tooDear.affordable);
    EXPECT_TRUE(goldPrice(3600, {}, 1000).affordable);
    EXPECT_TRUE(goldPrice(0, lacking, 1000).affordable);
}

} // namespace
} // namespace vz::test
