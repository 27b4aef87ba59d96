/*
 * Checks the one-line preview and the row heading that are worked out from a mail's record. Each
 * preview case builds a record with report(), hands it to mailPreview with a small text table and
 * one known alliance, and compares the finished line. The sub type picks the wording and the
 * title's fields fill it; when a field that the wording needs is not set, the preview is empty.
 */
#include "view/mail/MailFolders.h"

#include "config/TextTable.h"
#include "core/Log.h"
#include "model/AllianceProxy.h"
#include "protocol/MailRecords.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// The cases share id 1 and type 3, even the system mail of sub type 400, so they differ by sub
// type and title alone.
MailRecord report(int subType, MailTitle title) {
    return {.id = 1, .type = 3, .sub_type = subType, .title = title};
}

TEST(MailPreview, SaysWhatTheReportFound) {
    Log log;
    const TextTable texts({{13190, "army %s res %s"},
                           {13191, "army %s"},
                           {13192, "[%s]%s castle"},
                           {13193, "%s castle"},
                           {13194, "[%s]%s camp"},
                           {13196, "won %s lost %s"},
                           {13203, "routed %s lost %s"}},
                          log);
    // Only aid 9 is known here, so a title with aid 4 finds no short name and takes the castle
    // line without brackets.
    AllianceProxy alliances;
    const AllianceSummary known{.aid = 9, .name = "Tide", .shortName = "TD"};
    alliances.setAllianceInfo(std::span(&known, 1));

    struct Case {
        const char* what;
        MailRecord mail;
        std::string preview;
    };
    // Buff 77 is enough by itself to double the troops: 7 becomes 14. A count of 0 is still a
    // count, so kill 0 with lost 40 gives a line, while kill 5 with lost unset gives none.
    const Case cases[] = {
        {"a scout's finds, in short form", report(301, {.army = 1200, .resource = 25'400}), "army 1,200 res 25.4K"},
        {"the buff that doubles the troops seen", report(301, {.army = 1200, .resource = 999, .buff = {{12}, {77}}}),
         "army 2,400 res 999"},
        {"a camp scouted", report(303, {.army = 7, .buff = {{77}}}), "army 14"},
        {"a scout of a known alliance", report(304, {.aid = 9, .nick = "Mara"}), "[TD]Mara castle"},
        {"a scout of an alliance not known", report(304, {.aid = 4, .nick = "Mara"}), "Mara castle"},
        {"a scout of no alliance, at a camp", report(305, {.nick = "Mara"}), ""},
        {"a camp scouted by an ally of a known alliance", report(305, {.aid = 9, .nick = "Iz"}), "[TD]Iz camp"},
        {"the first battle", report(306, {.kill = 12'000, .lost = 3}), "won 12,000 lost 3"},
        {"the last battle", report(313, {.kill = 0, .lost = 40}), "routed 0 lost 40"},
        {"a battle without its counts", report(306, {.kill = 5}), ""},
        {"a scout without the troops", report(301, {.resource = 5}), ""},
        {"a scout without a name", report(304, {.aid = 9}), ""},
        {"a kind without a line", report(302, {.army = 5}), ""},
        {"a system mail", report(400, {.text = "Welcome"}), ""},
    };
    for (const Case& each : cases) EXPECT_EQ(mailPreview(each.mail, texts, alliances), each.preview) << each.what;
}

TEST(MailRowTitle, NamesEachKindOfReportAndSystemMail) {
    EXPECT_EQ(mailRowTitle(301), Text::scoutCastleWon);
    EXPECT_EQ(mailRowTitle(313), Text::defendCampLost);
    EXPECT_EQ(mailRowTitle(401), Text::system);
    EXPECT_EQ(mailRowTitle(601), Text::monsterFightWon);
    EXPECT_EQ(mailRowTitle(700), Text::fishReport);
    // Numbers just outside the titled ones, such as 300, 314 and 402, must give no heading at all,
    // not that of a neighbour.
    for (const int headless : {201, 205, 300, 314, 402, 0}) EXPECT_EQ(mailRowTitle(headless), std::nullopt) << headless;
}

} // namespace
} // namespace vz::test
