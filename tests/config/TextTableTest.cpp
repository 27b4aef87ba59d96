/*
 * Small tables built from id and template pairs are queried through typed text keys and raw ids.
 * The texts go through filling, lookup and quest titles, while a Log gathers the ids that
 * formatting or get could not find.
 */
#include "config/TextTable.h"
#include "config/QuestTitle.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

TEST(TextTable, FormatTextsTakeTheirArgumentsInOrder) {
    Log log;
    const TextTable texts({{10823, "Lv.%d unlocks %s"}, {13277, "Profit rate: %s%%"}, {10001, "Confirm"}}, log);
    EXPECT_EQ(texts.format<Text::nextTroop>(4, "Pikeman"), "Lv.4 unlocks Pikeman");
    EXPECT_EQ(texts.format<Text::profitRate>(12.5), "Profit rate: 12.5%");
    EXPECT_EQ(texts[Text::confirm], "Confirm");
}

// Filling scans the template once, so markers inside an inserted argument stay as they are. A
// marker with no argument left becomes nothing.
TEST(TextTable, AValueFromOutsideIsNeverReadAsAFormat) {
    Log log;
    const TextTable texts({{13568, "Nation: %s"}}, log);
    EXPECT_EQ(texts.format<Text::nation>("%s%d%%"), "Nation: %s%d%%");
    EXPECT_EQ(TextTable::fill("%d and %s", std::vector<TextArgument>{"only"}), "only and ");
    EXPECT_EQ(TextTable::fill("50% off", {}), "50% off");
    // Counts %d and %s. The doubled %% and the lone % before a space take no argument.
    EXPECT_EQ(TextTable::placeholders("%d of %s at 100%% and 5% more"), 2);
}

TEST(TextTable, AMissingIdGivesNoTextAndIsReportedOnce) {
    Log log;
    const TextTable texts({{13300, "The connection was lost."}}, log);
    EXPECT_EQ(texts.find(1002), std::nullopt);
    EXPECT_EQ(texts.find(13300), "The connection was lost.");
    EXPECT_TRUE(log.missing().empty());
    EXPECT_EQ(texts.get(13599), "");
    EXPECT_EQ(texts.format(13599, {3}), "");
    EXPECT_THAT(log.missing(), testing::ElementsAre("text 13599"));
}

TEST(TextTable, AQuestTitleTakesTheTargetAndALevelQuestTakesTheLevelFirst) {
    Log log;
    const TextTable texts({{13018, "Train %d troops at the Barracks"}, {13068, "Reach Lv.%d in %d buildings"}}, log);
    // A train quest passes over para1, here 8001, and prints para2. A levelCount quest prints
    // para1 and then para2.
    EXPECT_EQ(questTitle(texts, QuestRow{.type = QuestRow::train, .para1 = 8001, .para2 = 10, .title = 13018}),
              "Train 10 troops at the Barracks");
    EXPECT_EQ(questTitle(texts, QuestRow{.type = QuestRow::levelCount, .para1 = 3, .para2 = 4, .title = 13068}),
              "Reach Lv.3 in 4 buildings");
}

} // namespace
} // namespace vz
