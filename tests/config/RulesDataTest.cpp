/*
 * Holds the packaged tables to known figures, row counts and id ranges, so that an edit to the
 * data that shifts a value or drops a row is noticed. The fixture loads the rules before each test
 * and gives up at once if a table is missing, which lets the tests follow the pointers of known
 * rows directly. The last test checks the order within the troop lists rather than single values.
 */
#include "PackagedFiles.h"
#include "config/Rules.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

class RulesData : public testing::Test {
protected:
    void SetUp() override {
        const ReadFile sources[] = {test::readPackaged};
        rules_ = Rules::load(sources, log_);
        // The message is only evaluated when the assertion fails, so `begin()` is dereferenced
        // only if there is a missing entry.
        ASSERT_TRUE(log_.missing().empty()) << *log_.missing().begin();
    }

    // Declared before `log_`, whose callback appends to it: members are built in this order and
    // destroyed in reverse, so the lines exist as long as the log does.
    std::vector<std::string> lines_;
    Log log_{[this](Log::Level, std::string_view line) { lines_.emplace_back(line); }};
    Rules rules_;
};

TEST_F(RulesData, TheFiguresOfTheWorkedExamplesStand) {
    const BuildingRow& citadel = *rules_.buildings.find(1);
    // Power and experience are stored as totals per level, so the difference of two levels is what
    // the upgrade adds: 45 and 97 for the step to level 2.
    EXPECT_EQ(*citadel.powerAt(2) - *citadel.powerAt(1), 45);
    EXPECT_EQ(*citadel.expAt(2) - *citadel.expAt(1), 97);
    EXPECT_EQ(citadel.paraAt(1), 3000);
    // Level 30 has no next level, which shows as an empty optional and not as a time of zero.
    EXPECT_EQ(citadel.upgradeTime(30), std::nullopt);
    EXPECT_EQ(citadel.upgradeCost(10), (Resources{400000, 400000, 38100, 0}));
    EXPECT_EQ(citadel.information[0], (std::vector<std::int64_t>{1, 3000, 350, 27}));
    EXPECT_EQ(rules_.levels.find(2)->power - rules_.levels.find(1)->power, 20);
    EXPECT_EQ(rules_.levels.find(50)->exp, 0);

    const TroopRow& deckhand = *rules_.troops.find(8001);
    // `heal_time` acts in thousandths of the training time, hence the division by 1000.
    EXPECT_EQ(deckhand.time * deckhand.heal_time / 1000, 1);
    EXPECT_EQ(rules_.troops.find(8006)->cost, (Resources{245, 0, 18, 0}));

    EXPECT_EQ(rules_.monsters.find(3)->name, rules_.monsters.find(1)->name);
    EXPECT_EQ(rules_.monsters.find(30)->rewardShow, (std::vector<int>{2002, 2111, 2091, 2121}));
    EXPECT_EQ(rules_.fishes.find(3016)->output, rules_.fishes.find(3015)->output);
    EXPECT_EQ(rules_.cages.find(7)->life, 700);
    EXPECT_EQ(rules_.ports.find(1202000)->x, 1000);
    EXPECT_EQ(rules_.ships.find(30)->weight, 1340);
    // Fish 3016 has a row in the fish table, but it is not sold, so the store gives a null
    // pointer.
    EXPECT_EQ(rules_.shop.find(3016), nullptr);
    EXPECT_EQ(rules_.islandBuffs.find(6)->title, 13102);
    EXPECT_EQ(rules_.islandBuffOfType(2)->row, IslandBuffRow::marchLimit);
    EXPECT_EQ(rules_.islandBuffOfType(99), nullptr);
    EXPECT_EQ(rules_.nations.find(0)->name, 13552);
    EXPECT_EQ(rules_.mainQuests.find(1050)->item.size(), 2U);

    int hot = 0;
    for (const auto& [gid, row] : rules_.shop.rows()) hot += row.isHot ? 1 : 0;
    EXPECT_EQ(hot, 10);
}

TEST_F(RulesData, EveryTableHoldsAllItsRows) {
    const std::pair<std::size_t, std::size_t> counts[] = {
        {rules_.troops.rows().size(), 50},   {rules_.buildings.rows().size(), 10},  {rules_.levels.rows().size(), 50},
        {rules_.monsters.rows().size(), 30}, {rules_.fishes.rows().size(), 16},     {rules_.cages.rows().size(), 30},
        {rules_.wares.rows().size(), 40},    {rules_.ports.rows().size(), 16},      {rules_.ships.rows().size(), 30},
        {rules_.nations.rows().size(), 43},  {rules_.islandBuffs.rows().size(), 8}, {rules_.shop.rows().size(), 77},
    };
    for (const auto& [held, wanted] : counts) EXPECT_EQ(held, wanted);
    // Together with the counts above this rules out gaps: 30 rows that include every level from 1
    // to 30 leave no room for another key. The 43 nations with flags 0 to 42 work the same way.
    for (int lv = 1; lv <= 30; ++lv) {
        EXPECT_NE(rules_.monsters.find(lv), nullptr);
        EXPECT_NE(rules_.cages.find(lv), nullptr);
        EXPECT_NE(rules_.ships.find(lv), nullptr);
    }
    for (int flag = 0; flag <= 42; ++flag) EXPECT_NE(rules_.nations.find(flag), nullptr) << flag;
    for (int gid = 2001; gid <= 2061; ++gid) EXPECT_NE(rules_.goods.find(gid), nullptr) << gid;
}

TEST_F(RulesData, EachTrainingBuildingTrainsItsListOfTenFromLevelOne) {
    for (int bid = 1; bid <= 10; ++bid) {
        const auto first = TroopRow::firstOfList(bid);
        // Buildings without a troop list give no first id and are skipped.
        if (!first) continue;
        int level = 1;
        for (int aid = *first; aid < *first + TroopRow::listLength; ++aid) {
            const TroopRow* troop = rules_.troops.find(aid);
            ASSERT_NE(troop, nullptr) << aid;
            EXPECT_EQ(troop->building, bid) << aid;
            // `armylv` is the place in the list counted from 1, so the fifth id, `*first + 4`,
            // must hold 5.
            EXPECT_EQ(troop->armylv, aid - *first + 1) << aid;
            // The needed building level may stay equal or rise along the list, but never fall;
            // `level` carries the previous troop's value.
            EXPECT_GE(troop->level, level) << aid;
            if (aid == *first) {
                EXPECT_EQ(troop->level, 1) << aid;
            }
            level = troop->level;
        }
    }
}

} // namespace
} // namespace vz
