/*
 * Decodes mails, building answers and quest updates, and checks how their less regular fields
 * become typed records. Text that may hold JSON is parsed a second time: what parses fills fields,
 * and what does not is kept as plain text or left empty, depending on the field. Absent values
 * stay empty, so they can be told from a value of 0. As the fixture holds one message at a time,
 * the checks on a body come before the next decode.
 */
#include "Lines.h"
#include "protocol/CastleMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/MessageTable.h"
#include "protocol/ProfileMessages.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Records whose fields travel in unusual forms: JSON texts inside a message, totals beside its own fields, and
/// slots spelt out by number.
class RecordsTest : public testing::Test {
protected:
    // The result refers to the message kept in `incoming`; a further call replaces that message,
    // so older references must not be used after it.
    template <class Body>
    const Body& decode(std::string_view text) {
        incoming = table.decode(text, lines.log);
        if (!incoming || !incoming->as<Body>()) throw std::runtime_error("no body of the expected type");
        return *incoming->as<Body>();
    }

    MessageTable table{MessageTable::Side::client};
    Lines lines;
    std::optional<Incoming> incoming;
};

// The title is a string that holds an object, hence the escaped quotes. A reward's gid is either a
// number, kept as such, or the word "gold", which sets a flag instead: the second reward ends as
// gold with num 50.
TEST_F(RecordsTest, APushedMailCarriesItsTitleAndReportAsJsonText) {
    const auto& won = decode<MailArrived>(R"({"_method": "Mail.getMail", "mail": {
        "id": 81, "type": 6, "sub_type": 601, "time": 1767000000, "read_status": 0, "reward_status": 1,
        "title": "{\"lv\": 12, \"first_kill\": true, \"power\": 5000000000, \"reward\": [{\"gid\": 2003, \"num\": 2}, {\"gid\": \"gold\", \"num\": 50}]}",
        "army_attacker": [{"aid": 8001, "kill": 40, "lost": 3, "wound": 5, "rest": 92}]}})");
    const MailRecord& mail = won.mail;
    EXPECT_EQ(mail.title.lv, 12);
    EXPECT_EQ(mail.title.first_kill, true);
    EXPECT_EQ(mail.title.power, 5000000000);
    ASSERT_EQ(mail.title.reward.size(), 2U);
    EXPECT_EQ(mail.title.reward[0].gid, 2003);
    EXPECT_TRUE(mail.title.reward[1].gold);
    EXPECT_EQ(mail.title.reward[1].num, 50);
    EXPECT_FALSE(mail.content);
    EXPECT_EQ(mail.army_attacker.at(0).wound, 5);

    const auto& war = decode<MailArrived>(R"({"_method": "Mail.getMail", "mail": {
        "id": 82, "type": 3, "sub_type": 308, "time": 1, "title": "{\"kill\": 10, \"lost\": 4}",
        "content": "{\"attacker\": {\"uid\": 70002, \"x\": 5}, \"defencer\": {\"lv\": 9}, \"resource\": {\"food\": 300}}",
        "army_defencer": [{"aid": 8011, "lost": 2}]}})");
    ASSERT_TRUE(war.mail.content && war.mail.content->attacker);
    EXPECT_EQ(war.mail.content->attacker->uid, 70002);
    EXPECT_EQ(war.mail.content->defencer->lv, 9);
    EXPECT_EQ(war.mail.content->resource->food, 300);
    EXPECT_EQ(war.mail.title.lost, 4);
    // Parts that are absent, such as the content of the first mail, are no fault and leave no line
    // in the log.
    EXPECT_THAT(lines.lines, IsEmpty());
}

// A title that does not parse is kept whole as text, even with braces in it, and fills no fields;
// one that parses fills fields and leaves the text empty. The second mail's content breaks off, so
// the content is empty and logged under index 1, while the mail and its title stay.
TEST_F(RecordsTest, SystemMailHasAPlainTitleAndABrokenBodyLeavesTheMailStanding) {
    const auto& page = decode<GetMailsByType::Answer>(R"({"_method": "Mail.getByType", "mails": [
        {"id": 1, "type": 4, "sub_type": 400, "time": 5, "title": "Storm warning: {harbour} closed"},
        {"id": 2, "type": 3, "sub_type": 306, "time": 6, "title": "{\"kill\": 1}", "content": "{\"attacker\": "},
        {"id": 3, "type": 5, "sub_type": 500, "time": 7, "title": "{\"x\": 4, \"y\": 5, \"res\": {\"food\": 900, \"2031\": 1}}"}
    ]})");
    ASSERT_EQ(page.mails.size(), 3U);
    EXPECT_EQ(page.mails[0].title.text, "Storm warning: {harbour} closed");
    EXPECT_FALSE(page.mails[0].title.kill);
    EXPECT_TRUE(page.mails[1].title.text.empty());
    EXPECT_EQ(page.mails[1].title.kill, 1);
    EXPECT_FALSE(page.mails[1].content);
    // The keys stay text, so a name like "food" and a number like "2031" can share one map.
    EXPECT_EQ(page.mails[2].title.res, (std::map<std::string, std::int64_t>{{"2031", 1}, {"food", 900}}));
    EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("mails[1].content")));
}

TEST_F(RecordsTest, ALettersBodyIsPlainTextOrTheTextValuesOfAnObjectAndABadPortraitLeavesTheRest) {
    const auto& plain = decode<GetMailDetail::Answer>(
        R"({"_method": "Mail.getDetail", "mail": {"content": "Fair winds\nahead", "reward": "[]"}})");
    // Inside the raw literal, \n is a JSON escape; the decoder turns it into the line break that
    // the expected string holds.
    EXPECT_EQ(plain.mail.content.text, "Fair winds\nahead");
    const auto& object = decode<GetMailDetail::Answer>(
        R"({"_method": "Mail.getDetail", "mail": {"content": "{\"a\": \"Sail\", \"b\": 3, \"c\": \"early\"}"}})");
    EXPECT_TRUE(object.mail.content.text.empty());
    // Values that are not text are passed over: "b" is the number 3, so "Sail" and "early" remain.
    EXPECT_THAT(object.mail.content.texts, ElementsAre("Sail", "early"));
    const auto& report = decode<GetMailDetail::Answer>(
        R"({"_method": "Mail.getDetail", "mail": {"content": "{\"head\": \"../../etc\", \"nick\": \"Mara\"}"}})");
    // A head that looks like a path is refused by itself; the nick of the same object is still
    // read.
    EXPECT_FALSE(report.mail.content.lord.head);
    EXPECT_EQ(report.mail.content.lord.nick, "Mara");
}

// Food is named with 0 and so is present with the value 0, while stone is not named and stays
// empty. Whoever applies the totals can thus tell "now nothing" from "unchanged".
TEST_F(RecordsTest, AnAnswerBringsOnlyTheTotalsThatChanged) {
    const auto& upgrade = decode<UpgradeBuilding::Answer>(R"({"_method": "Building.upgrade", "_systemTime": 3,
        "food": 0, "gold": 7000000000, "exp": 120,
        "building": {"pos": 2, "bid": 3, "lv": 5, "status": 1, "begin_time": 3, "end_time": 603}})");
    EXPECT_EQ(upgrade.totals.food, 0);
    EXPECT_EQ(upgrade.totals.gold, 7000000000);
    EXPECT_EQ(upgrade.totals.exp, 120);
    EXPECT_FALSE(upgrade.totals.stone);
    // The building's own lv of 5 must not be taken for the lord's: just the fields beside the
    // building count as totals.
    EXPECT_FALSE(upgrade.totals.lv);
    EXPECT_EQ(upgrade.building.end_time, 603);
}

// The number at the end of a key is the index of the slot: status1 goes to status[1]. A key that
// is missing leaves its entry empty, as task[1] shows.
TEST_F(RecordsTest, AQuestUpdateCarriesOnlyTheSlotsFieldsThatChanged) {
    const auto& updated = decode<TasksUpdated>(R"({"_method": "Task.updated", "task": {"status1": 1, "value1": 40}})");
    EXPECT_EQ(updated.task.status[1], 1);
    EXPECT_EQ(updated.task.value[1], 40);
    EXPECT_FALSE(updated.task.task[1]);
    EXPECT_FALSE(updated.task.status[0]);

    const auto& full = decode<GetTasks::Answer>(R"({"_method": "Task.getTask", "task": {"task0": 101, "status0": 0,
        "task1": 0, "status1": 0, "task2": 2005, "status2": 1, "value2": 3, "task3": 0, "status3": 0,
        "task4": 0, "status4": 0}})");
    EXPECT_EQ(full.task.task[2], 2005);
    EXPECT_EQ(full.task.status[2], 1);
    // A 0 that was sent is a value, so this entry is filled, unlike the missing ones above.
    EXPECT_EQ(full.task.task[4], 0);
}

} // namespace
} // namespace vz
