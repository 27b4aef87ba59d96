/*
 * Runs the dump of a JSON value against a log whose sink collects the lines in a vector, then
 * compares slices of it. The first line names the calling place, the second opens the record and
 * the last closes it, so the tests skip to the entries between.
 */
#include "app/Dump.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::vector<std::string> listing(const nlohmann::json& value, std::string_view name, int depth = 3) {
    std::vector<std::string> lines;
    Log log([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    dump(log, value, name, depth);
    return lines;
}

TEST(Dump, ListsEntriesSortedAndAligned) {
    const auto lines = listing(nlohmann::json::parse(R"({"bb": "x", "a": 1})"), "t");
    EXPECT_THAT(lines[0], testing::MatchesRegex("dump from: DumpTest.cpp:[0-9]+"));
    EXPECT_THAT(std::vector(lines.begin() + 1, lines.end()),
                ElementsAre(R"(- "t" = {)", R"(-     "a"  = 1)", R"(-     "bb" = "x")", "- }"));
}

// As text "10" would sort before "9". With depth 3 the records m, a and b are opened, and c, one
// level deeper, becomes the mark.
TEST(Dump, NumericKeysSortByValueAndDeepRecordsAreCutOff) {
    const auto lines = listing(nlohmann::json::parse(R"({"10": 1, "9": 2, "a": {"b": {"c": {"d": 1}}}})"), "m");
    EXPECT_THAT(std::vector(lines.begin() + 2, lines.begin() + 4), ElementsAre("-     9   = 2", "-     10  = 1"));
    EXPECT_THAT(lines, testing::Contains(EndsWith(R"("c" = *MAX NESTING*)")));
}

// Three stars replace both texts, whatever their length; the number stays readable.
TEST(Dump, KeepsWhatLogsAPlayerInOutOfTheLog) {
    const auto lines = listing(nlohmann::json::parse(R"({"pid": "9774d56d682e549c", "key": "s3cret", "uid": 7})"), "a");
    EXPECT_THAT(std::vector(lines.begin() + 2, lines.end() - 1),
                ElementsAre(R"(-     "key" = "***")", R"(-     "pid" = "***")", R"(-     "uid" = 7)"));
}

} // namespace
} // namespace vz
