/*
 * Shows how the loader chooses between sources: for each table the first source whose copy loads
 * wins, and a copy with a fault is refused whole and logged. In-memory files stand in for a
 * downloaded update and are placed ahead of the packaged ones. The log is part of what is tested,
 * both its lines and its list of missing files.
 */
#include "PackagedFiles.h"
#include "config/Rules.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::HasSubstr;

// The callback holds `this`, so an instance has to stay where it was created while its log is in
// use.
struct Logged {
    std::vector<std::string> lines;
    Log log{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

TEST(RulesLoad, ADamagedDownloadedTableIsNamedByFileAndRowAndThePackagedOneServes) {
    Logged logged;
    // Four kinds of damage: a row without `building`, broken JSON, a store page outside its range
    // and a refused text row.
    const ReadFile sources[] = {test::readFrom({{"config/arms.json", R"({"8001": {"name": 10901}})"},
                                                {"config/exp.json", "{\n  \"1\": {\"exp\": 300,\n  \"power\": }\n}"},
                                                {"config/shop.json", R"({"2029": {"shopPage": 7, "shopOrder": 1,
                                                    "curPrice": 40, "isHot": 0}})"},
                                                {"config/language.json", R"({"10001": "Yes", "10823": "Lv.%d"})"}}),
                                test::readPackaged};
    const Rules rules = Rules::load(sources, logged.log);

    // Exactly these four lines may appear, in whatever order, so the packaged copies must load
    // without a word.
    EXPECT_THAT(logged.lines, testing::UnorderedElementsAre(HasSubstr("config/arms.json: row 8001: `building`"),
                                                            HasSubstr("config/exp.json: line 3:"),
                                                            HasSubstr("config/shop.json: row 2029: `shopPage` is 7"),
                                                            HasSubstr("config/language.json: row 10823:")));
    // Troop 8050 is not in the downloaded file, so finding it shows that the packaged table took
    // over.
    ASSERT_NE(rules.troops.find(8050), nullptr);
    EXPECT_EQ(rules.troops.find(8001)->building, 3);
    EXPECT_EQ(rules.levels.find(50)->power, 336162);
    EXPECT_EQ(rules.shop.find(2029)->shopPage, 0);
    // One bad row costs the whole file: the downloaded "Yes" is not used, although only row 10823
    // was reported.
    EXPECT_EQ(rules.texts[Text::confirm], "Confirm");
}

TEST(RulesLoad, ADownloadedTableThatLoadsShadowsThePackagedOne) {
    Logged logged;
    const ReadFile sources[] = {test::readFrom({{"config/ship_weight.json", R"({"1": {"weight": 999}})"}}),
                                test::readPackaged};
    const Rules rules = Rules::load(sources, logged.log);
    EXPECT_TRUE(logged.lines.empty());
    EXPECT_EQ(rules.ships.find(1)->weight, 999);
    // Tables are replaced, not merged: the download has only ship 1, so ship 2 is gone despite its
    // packaged row.
    EXPECT_EQ(rules.ships.find(2), nullptr);
}

TEST(RulesLoad, ATableWithoutACopyThatLoadsIsEmptyAndReported) {
    Logged logged;
    const ReadFile sources[] = {test::readFrom({{"config/port.json", R"({"5": {"x": 1, "y": 1, "name": 10601,
                                                  "animations": "1"}})"}})};
    // There is no packaged source to fall back on here, and the ports file is the only one
    // supplied.
    const Rules rules = Rules::load(sources, logged.log);
    EXPECT_TRUE(rules.ports.empty());
    EXPECT_TRUE(rules.troops.empty());
    EXPECT_EQ(rules.troops.find(8001), nullptr);
    EXPECT_THAT(logged.lines, testing::Contains(HasSubstr("config/port.json: row 5: the key is not the tile id")));
    EXPECT_THAT(logged.log.missing(), testing::Contains("config/port.json"));
    EXPECT_EQ(rules.texts.get(10001), "");
}

} // namespace
} // namespace vz
