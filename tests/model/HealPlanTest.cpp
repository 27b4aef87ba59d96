/*
 * Checks how many wounded the stores can pay to heal and what a chosen healing costs. fillHeal
 * proposes a number for each row of wounded, and planHeal turns such numbers into an army, a cost
 * and a time. shortfallOf and goldPrice then turn what is missing into gold. Costs come in halves,
 * so the tests watch where they are kept exact and where they are rounded up. A slow count, troop
 * by troop, serves as the measure for the fill.
 */
#include "model/HealPlan.h"
#include "StoreFixture.h"
#include "model/GoldProxy.h"

#include <gtest/gtest.h>

#include <limits>

namespace vz::test {
namespace {

/// A troop heals for half its training cost. 8001 costs 61 food to train and 8002 100; 8003 costs 119 food and 31
/// stone, and 8031 43 food and 30 metal.
struct HealPlanTest : StoreTest {
    // The 0 is the player's gold, which decides only whether the price is affordable and leaves
    // the total alone.
    [[nodiscard]] std::int64_t price(const HealPlan& plan, const Resources& held) const {
        return goldPrice(plan.seconds, shortfallOf(plan.wholeCost(), held), 0).total;
    }

    /// The fill as the player sees it happen: troop after troop, until one of them no longer fits.
    [[nodiscard]] std::vector<std::int64_t> oneByOne(const std::vector<ArmyEntry>& wounded, Resources held) const {
        // Rows not reached stay at 0. Each kind must be in the troop table, since the lookup is
        // used unchecked, and the counts must be small because each troop is one step.
        std::vector<std::int64_t> chosen(wounded.size(), 0);
        double food = 0, stone = 0, metal = 0, oil = 0;
        for (std::size_t row = 0; row < wounded.size(); ++row) {
            const TroopRow& troop = *rules.troops.find(wounded[row].aid);
            for (std::int64_t n = 1; n <= wounded[row].num; ++n) {
                food += troop.cost.food / 2.0;
                stone += troop.cost.stone / 2.0;
                metal += troop.cost.metal / 2.0;
                oil += troop.cost.oil / 2.0;
                // The first troop that does not fit ends the whole fill, even if a later kind
                // needs none of the resource that ran out. Halves are exact in a double, so a
                // store that matches the cost to the last unit still pays.
                if (food > held.food || stone > held.stone || metal > held.metal || oil > held.oil) return chosen;
                chosen[row] = n;
            }
        }
        return chosen;
    }
};

TEST_F(HealPlanTest, TheFillTakesWhatTheFoodPaysForAndTheWorkedPricesFollow) {
    const std::vector<ArmyEntry> wounded{{8001, 10}, {8002, 5}};
    const std::vector<std::int64_t> filled = fillHeal(wounded, rules.troops, {.food = 500});
    EXPECT_EQ(filled, (std::vector<std::int64_t>{10, 3})) << "a fourth of 8002 would make 505 food";
    const HealPlan plan = planHeal(wounded, filled, rules.troops);
    // 10 * 30.5 + 3 * 50 = 455, which the 500 held covers, so the price of 1 is for the time
    // alone.
    EXPECT_EQ(plan.food(), 455);
    EXPECT_EQ(plan.seconds, 15.25);
    EXPECT_EQ(plan.count, 13);
    EXPECT_EQ(plan.army, (std::vector<ArmyEntry>{{8001, 10}, {8002, 3}}));
    EXPECT_EQ(price(plan, {.food = 500}), 1);

    const HealPlan only = planHeal(wounded, std::vector<std::int64_t>{0, 5}, rules.troops);
    EXPECT_EQ(only.army, (std::vector<ArmyEntry>{{8002, 5}}));
    EXPECT_EQ(only.food(), 250);
    // 250 less the 200 held is a shortfall of 50, worth 1 gold, and the time adds another.
    EXPECT_EQ(shortfallOf(only.wholeCost(), {.food = 200})[0].num, 50);
    EXPECT_EQ(price(only, {.food = 200}), 1 + 1);
}

TEST_F(HealPlanTest, HalvesAreShownAsTheyAreAndPaidUp) {
    const std::vector<ArmyEntry> one{{8001, 1}};
    const HealPlan plan = planHeal(one, std::vector<std::int64_t>{1}, rules.troops);
    EXPECT_EQ(plan.food(), 30.5);
    // The halves are rounded up for the total, and the shortfall is taken from that: 31 - 30 = 1.
    EXPECT_EQ(plan.wholeCost().food, 31);
    EXPECT_EQ(plan.seconds, 1);
    EXPECT_EQ(price(plan, {.food = 30}), 1 + 1) << "half a food is a whole step of gold, and a second one more";
    EXPECT_TRUE(shortfallOf(plan.wholeCost(), {.food = 31}).empty());
    EXPECT_EQ(fillHeal(one, rules.troops, {.food = 30}), std::vector<std::int64_t>{0});
    // Two troops cost exactly 61. Rounding each up to 31 would ask for 62 and let only one
    // through.
    EXPECT_EQ(fillHeal(std::vector<ArmyEntry>{{8001, 3}}, rules.troops, {.food = 61}), std::vector<std::int64_t>{2});
}

TEST_F(HealPlanTest, TheFillAgreesWithCountingTroopByTroop) {
    struct Case {
        std::vector<ArmyEntry> wounded;
        Resources held;
    };
    const Case cases[] = {
        {{{8001, 10}, {8002, 5}}, {.food = 500}},
        {{{8001, 10}, {8002, 5}}, {.food = 1000}},             // everything fits
        {{{8001, 10}, {8002, 5}}, {.food = 30}},               // not even one of the first kind
        {{{8003, 4}, {8031, 6}}, {.food = 9999, .stone = 31}}, // stone stops 8003; 8031 needs none, yet gets none
        {{{8003, 4}, {8031, 6}}, {.food = 9999, .stone = 62, .metal = 44}},
        {{{8001, 3}, {8031, 2}}, {.food = 500, .metal = 29}},
        {{{8001, 7}}, {.food = -5}},
    };
    for (const Case& c : cases) EXPECT_EQ(fillHeal(c.wounded, rules.troops, c.held), oneByOne(c.wounded, c.held));
}

TEST_F(HealPlanTest, ChosenNumbersAreHeldToTheWoundedAndUnknownKindsCountForNothing) {
    const std::vector<ArmyEntry> wounded{{8001, 120}, {9999, 40}, {8002, 5}};
    // 500 is cut to the 120 wounded and -3 counts as 0. The unknown 9999 is left out of the army
    // along with rows that come to 0.
    const HealPlan plan = planHeal(wounded, std::vector<std::int64_t>{500, 40, -3}, rules.troops);
    EXPECT_EQ(plan.army, (std::vector<ArmyEntry>{{8001, 120}}));
    // An unknown kind gets 0 but does not end the fill, unlike one that cannot be paid for: 8002
    // behind it still gets all 5.
    EXPECT_EQ(fillHeal(wounded, rules.troops, {.food = 1'000'000}), (std::vector<std::int64_t>{120, 0, 5}));
    EXPECT_EQ(planHeal(wounded, std::vector<std::int64_t>{0, 0, 0}, rules.troops).army.size(), 0U);
}

TEST_F(HealPlanTest, HugeCountsAndStoresNeitherOverflowNorTakeLong) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    const std::vector<ArmyEntry> huge{{8001, top}, {8003, top}};
    const Resources rich{top, top, top, top};
    const std::vector<std::int64_t> filled = fillHeal(huge, rules.troops, rich);
    EXPECT_GT(filled[0], 0);
    // At 30.5 food each, a store of top food pays for only a small part of top troops. That ends
    // the fill, so the second row gets 0.
    EXPECT_LT(filled[0], top) << "no store pays for all of them";
    EXPECT_EQ(filled[1], 0);
    const HealPlan plan = planHeal(huge, std::vector<std::int64_t>{top, top}, rules.troops);
    // Cost and count stop at the largest value instead of wrapping round to a negative one. The
    // cost is kept doubled, which makes the halves whole numbers.
    EXPECT_EQ(plan.doubledCost.food, top);
    EXPECT_EQ(plan.count, top);

    const std::vector<ArmyEntry> many{{8001, 100'000}, {8002, 100'000}, {8003, 100'000}};
    EXPECT_EQ(fillHeal(many, rules.troops, rich), (std::vector<std::int64_t>{100'000, 100'000, 100'000}));
}

} // namespace
} // namespace vz::test
