/*
 * Checks how troops at home are chosen for a march under a limit. A MarchChoice is built from the
 * home troops, then given its limit, then filled by quickChoose or changed row by row through set
 * and slide. The tests read back the counts by row and the resulting army, and look at the bounds
 * in particular: the number at home, the room left under the limit, and zero.
 */
#include "model/MarchChoice.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace vz::test {
namespace {

using testing::ElementsAre;

std::vector<int> aidsOf(const MarchChoice& choice) {
    std::vector<int> aids;
    for (const MarchChoice::Row& row : choice.rows()) aids.push_back(row.aid);
    return aids;
}

// Counts are asked for by row index, so their order is that of the rows, not of the list the
// choice was built from.
std::vector<std::int64_t> countsOf(const MarchChoice& choice) {
    std::vector<std::int64_t> counts;
    for (std::size_t row = 0; row < choice.rows().size(); ++row) counts.push_back(choice.count(row));
    return counts;
}

MarchChoice filled(std::vector<ArmyEntry> home, double limit) {
    MarchChoice choice(home);
    // The limit has to be set before the fill, since quickChoose hands out troops only up to it.
    choice.setLimit(limit);
    choice.quickChoose();
    return choice;
}

TEST(MarchChoice, KeepsTheTenHighestKindsHighestFirstWhenMoreAreHome) {
    std::vector<ArmyEntry> eleven;
    // One kind more than there are rows: the lowest, 8001, is dropped and the rest turn round to
    // highest first.
    for (int aid = 8001; aid <= 8011; ++aid) eleven.push_back({aid, 10});
    EXPECT_THAT(aidsOf(MarchChoice(eleven)), ElementsAre(8011, 8010, 8009, 8008, 8007, 8006, 8005, 8004, 8003, 8002));
    // Ten kinds or fewer keep their ascending order; a kind of none gets no row.
    EXPECT_THAT(aidsOf(MarchChoice(std::vector<ArmyEntry>{{8001, 5}, {8002, 0}, {8011, 3}})), ElementsAre(8001, 8011));
}

TEST(MarchChoice, OpeningFillGivesTheFirstRowsAllTheyHaveUpToTheLimit) {
    const MarchChoice choice = filled({{8001, 300}, {8002, 500}, {8003, 400}}, 700);
    // The first row takes its 300, the second gets the 700 - 300 = 400 that are left of its 500,
    // and nothing remains for the third.
    EXPECT_THAT(countsOf(choice), ElementsAre(300, 400, 0));
    EXPECT_EQ(choice.total(), 700);
    // Rows with a count of 0 are left out of the army.
    EXPECT_EQ(choice.army(), (ArmyMap{{8001, 300}, {8002, 400}}));
}

TEST(MarchChoice, QuickChooseClearsAChoiceAndFillsAnEmptyOne) {
    MarchChoice choice = filled({{8001, 300}, {8002, 500}}, 1000);
    // Leaves 300 and 1 chosen. The next call must clear both rows and not top up the second.
    choice.set(1, 1);
    choice.quickChoose();
    EXPECT_THAT(countsOf(choice), ElementsAre(0, 0));
    EXPECT_TRUE(choice.army().empty());
    choice.quickChoose();
    EXPECT_THAT(countsOf(choice), ElementsAre(300, 500));

    // With no troops at home there is no row to fill, and the call must cope with that.
    MarchChoice none(std::vector<ArmyEntry>{});
    none.setLimit(1000);
    none.quickChoose();
    EXPECT_EQ(none.total(), 0);
}

TEST(MarchChoice, EachChangeIsHeldWithinTheHomeCountAndTheRoomLeft) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> typed;
        std::int64_t shown;
    };
    // One row of 500 at home beside one of 100 chosen, under a limit of 2100: room for 2000.
    const Case cases[] = {
        {"more than are home", 900, 500},
        {"a text that is no number", std::nullopt, 500},
        {"below none", -5, 0},
        {"a plain number", 120, 120},
    };
    for (const Case& c : cases) {
        MarchChoice choice(std::vector<ArmyEntry>{{8001, 100}, {8002, 500}});
        choice.setLimit(2100);
        choice.set(0, 100);
        choice.set(1, 0);
        // A missing number, as from a text that cannot be read, means as many as possible: 500
        // here, since the room of 2000 is larger than the home count.
        choice.set(1, c.typed);
        EXPECT_EQ(choice.count(1), c.shown) << c.what;
    }

    MarchChoice tight = filled({{8001, 100}, {8002, 500}}, 300);
    EXPECT_THAT(countsOf(tight), ElementsAre(100, 200));
    // 100 + 200 already meet the limit of 300, so one more finds no room although 300 of the kind
    // are still at home.
    tight.set(1, tight.count(1) + 1);
    EXPECT_EQ(tight.count(1), 200) << "plus at the cap stays there";
    tight.set(0, 0);
    tight.set(0, tight.count(0) - 1);
    EXPECT_EQ(tight.count(0), 0) << "minus at none stays there";
}

TEST(MarchChoice, TheSliderStandsForAShareOfTheTroopsAtHome) {
    MarchChoice choice = filled({{8001, 301}}, 1000);
    // Half of 301 is 150.5, and the half man is cut off.
    choice.slide(0, 50);
    EXPECT_EQ(choice.count(0), 150);
    // The share is worked out from the whole count, about 49.83, and not remembered as the 50 that
    // was asked for.
    EXPECT_NEAR(choice.percent(0), 15000.0 / 301, 1e-9);
}

TEST(MarchChoice, TheLimitIsTakenWhole) {
    struct Case {
        double limit;
        std::int64_t whole;
    };
    // Fractions are cut, not rounded: 1000.7 gives 1000. The last value is NaN, whose conversion
    // to an integer is undefined in C++, so it has to be caught before the conversion.
    for (const Case& c : {Case{1000 * 1.15, 1150}, Case{1000.7, 1000}, Case{-3, 0}, Case{0.0 / 0.0, 0}}) {
        MarchChoice choice(std::vector<ArmyEntry>{{8001, 5000}});
        choice.setLimit(c.limit);
        EXPECT_EQ(choice.limit(), c.whole) << c.limit;
        choice.quickChoose();
        // With 5000 at home the limit alone bounds the fill.
        EXPECT_EQ(choice.count(0), c.whole) << c.limit;
    }
}

} // namespace
} // namespace vz::test
