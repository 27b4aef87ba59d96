#include "model/UpgradeNeeds.h"
#include "StoreFixture.h"
#include "config/Transform.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

/// Costs of level n to n + 1: n food, 2n stone, no metal, 3n oil.
BuildingRow barracksRow() {
    BuildingRow row{.bid = 2};
    for (int lv = 1; lv < BuildingRow::topLevel; ++lv) {
        row.time.push_back(60 * lv);
        row.resource.push_back({lv, 2 * lv, 0, 3 * lv});
    }
    return row;
}

struct UpgradeNeedsTest : StoreTest {
    /// The main building at `castleLevel` in slot 4, then `others` more buildings at `otherLevel`.
    void buildCastle(int castleLevel, int others, int otherLevel) {
        std::vector<BuildingRecord> records{{.pos = 4, .bid = 1, .lv = castleLevel}};
        for (int pos = 0; static_cast<int>(records.size()) <= others; ++pos) {
            if (pos != 4) records.push_back({.pos = pos, .bid = 2, .lv = otherLevel});
        }
        stores.building().setData(records);
    }

    std::optional<UpgradeNeeds> needsAt(int bid, int lv, Resources held = {1000, 1000, 1000, 1000}) {
        BuildingRow row = barracksRow();
        row.bid = bid;
        return upgradeNeeds({.pos = 0, .bid = bid, .lv = lv}, row, stores.building(), held);
    }
};

TEST_F(UpgradeNeedsTest, RulesFollowTheLevelOfTheBuildingAndTheCastle) {
    struct Case {
        int bid, lv, castleLevel, others, otherLevel;
        std::vector<UpgradeNeed> rules;
    };
    const Case cases[] = {
        // The main building has no castle-level rule, and no development rule below level 5.
        {1, 4, 4, 2, 1, {}},
        {2, 4, 5, 2, 1, {{Text::castleLevelNeeded, 5}}},
        // A building as high as the castle fails the castle-level rule.
        {2, 4, 4, 2, 1, {{Text::castleLevelNeeded, 5, {}, 0, false}}},
        // Level 5 asks for two buildings beside the main one.
        {1, 5, 5, 2, 1, {{Text::buildingsNeeded, 2}}},
        {1, 5, 5, 1, 1, {{Text::buildingsNeeded, 2, {}, 0, false}}},
        {1, 8, 8, 8, 1, {{Text::buildingsNeeded, 8}}},
        // From level 9 all nine slots count, each at lv - 6, then lv - 3 from level 20.
        {1, 9, 9, 8, 3, {{Text::allBuildingsAtLevel, 3}}},
        {1, 9, 9, 8, 2, {{Text::allBuildingsAtLevel, 3, {}, 0, false}}},
        {1, 9, 9, 7, 9, {{Text::allBuildingsAtLevel, 3, {}, 0, false}}},
        {1, 20, 20, 8, 17, {{Text::allBuildingsAtLevel, 17}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bid " << c.bid << " lv " << c.lv << " others " << c.others);
        buildCastle(c.castleLevel, c.others, c.otherLevel);
        const auto needs = needsAt(c.bid, c.lv);
        ASSERT_TRUE(needs);
        const std::vector<UpgradeNeed> ruleRows(needs->rows.begin(),
                                                needs->rows.end() - static_cast<std::ptrdiff_t>(3));
        EXPECT_EQ(ruleRows, c.rules);
        EXPECT_EQ(needs->rulesHold(), std::ranges::all_of(c.rules, &UpgradeNeed::met));
    }
}

TEST_F(UpgradeNeedsTest, ResourcesAreListedStoneFirstAndWhatIsShortIsLacking) {
    buildCastle(10, 2, 1);
    // Level 3 costs 3 food, 6 stone, no metal and 9 oil: exactly the stone is enough, one oil is missing.
    const auto needs = needsAt(2, 3, {.food = 0, .stone = 6, .metal = 0, .oil = 8});
    ASSERT_TRUE(needs);
    const std::vector<UpgradeNeed> expected{{Text::castleLevelNeeded, 4},
                                            {.resource = "stone", .amount = 6},
                                            {.resource = "food", .amount = 3, .met = false},
                                            {.resource = "oil", .amount = 9, .met = false}};
    EXPECT_EQ(needs->rows, expected);
    ASSERT_EQ(needs->lack.size(), 2U);
    EXPECT_EQ(needs->lack[0].name, "food");
    EXPECT_EQ(needs->lack[0].num, 3);
    EXPECT_EQ(needs->lack[1].name, "oil");
    EXPECT_EQ(needs->lack[1].num, 1);
    EXPECT_EQ(resource2gold(needs->lack), 2);
}

TEST_F(UpgradeNeedsTest, TheTopLevelHasNothingToAsk) {
    buildCastle(30, 8, 30);
    EXPECT_FALSE(needsAt(1, BuildingRow::topLevel));
    EXPECT_TRUE(needsAt(1, BuildingRow::topLevel - 1));
}

TEST_F(UpgradeNeedsTest, AChangeOfKindAsksWhatTheLevelBelowCostUpToItsFirstResourceOfNothing) {
    const BuildingRow row = barracksRow();
    struct Case {
        int lv;
        Resources held;
        std::vector<UpgradeNeed> rows;
        Resources cost;
    };
    const Case cases[] = {
        // A first level asks nothing, shown as stone and food at 0.
        {1, {}, {{.resource = "stone"}, {.resource = "food"}}, {}},
        // Level 7 asks what level 6 cost: 6 food, 12 stone and no metal, which ends the list before the oil.
        {7,
         {.food = 6, .stone = 11},
         {{.resource = "stone", .amount = 12, .met = false}, {.resource = "food", .amount = 6}},
         {.food = 6, .stone = 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        const UpgradeNeeds needs = transformNeeds({.pos = 0, .bid = 2, .lv = c.lv}, row, c.held);
        EXPECT_EQ(needs.rows, c.rows);
        EXPECT_EQ(transform::cost(row, c.lv), c.cost);
    }
    const UpgradeNeeds short7 = transformNeeds({.pos = 0, .bid = 2, .lv = 7}, row, {.food = 6, .stone = 11});
    ASSERT_EQ(short7.lack.size(), 1U);
    EXPECT_EQ(short7.lack[0].name, "stone");
    EXPECT_EQ(short7.lack[0].num, 1);
    EXPECT_EQ(transform::price(1), 50);
    EXPECT_EQ(transform::price(7), 350);
}

TEST_F(UpgradeNeedsTest, AKindMayBecomeAnyOtherButTheCitadelAndTheAcademy) {
    EXPECT_EQ(transform::targets(rules, 3), (std::vector<int>{2, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(transform::targets(rules, 9), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 10}));
}

TEST_F(UpgradeNeedsTest, TheBarracksPreviewIsTheTroopThatTheNextLevelsUnlock) {
    // The second kind of barracks unlocks its troops at levels 1, 4, 7, ... 28.
    EXPECT_EQ(nextTroop(rules, 2, 1)->aid, 8022);
    EXPECT_EQ(nextTroop(rules, 2, 3)->aid, 8022);
    EXPECT_EQ(nextTroop(rules, 2, 4)->aid, 8023);
    EXPECT_EQ(nextTroop(rules, 2, 27)->aid, 8030);
    EXPECT_EQ(nextTroop(rules, 2, 28), nullptr);
    EXPECT_EQ(nextTroop(rules, 3, 1)->aid, 8002);
    EXPECT_EQ(nextTroop(rules, 6, 1), nullptr);
}

} // namespace
} // namespace vz::test
