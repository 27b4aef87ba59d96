/*
 * Feeds message texts to a client-side MessageTable and checks the typed body, the envelope around
 * it and the log lines that come out. The fixture's decode keeps the latest message in a shared
 * member: tests take the body from its return value and read the server time from that member
 * afterwards. Lines gathers the log of a whole test, so a test that checks a further input against
 * exact lines clears it first. Two kinds of damage are told apart: a bad list element is dropped
 * with one log line and its neighbours stay, while a bad field of the message itself costs the
 * whole body.
 */
#include "Lines.h"
#include "protocol/ChatMessages.h"
#include "protocol/LinkMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/MessageTable.h"
#include "protocol/WorldMessages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class IncomingTest : public testing::Test {
protected:
    // The reference leads into the message held by `incoming`, so treat it as valid just until the
    // next decode assigns that member. Finish all checks on one body before decoding another.
    template <class Body>
    const Body& decode(std::string_view text) {
        incoming = table.decode(text, lines.log);
        // A fatal gtest assertion needs a function that returns void, and this one returns a
        // reference. An exception ends the test as well, since gtest reports it as a failure.
        if (!incoming) throw std::runtime_error("no message");
        const Body* body = incoming->as<Body>();
        if (!body) throw std::runtime_error("no body of the expected type");
        return *body;
    }

    MessageTable table{MessageTable::Side::client};
    // Its log's callback captures the address of this object, so a copy would go on writing into
    // the original. It has to stay where it was built.
    Lines lines;
    std::optional<Incoming> incoming;
};

// The totals are chosen to break narrower types. 12000000000 does not fit 32 bits, and
// 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992; whole numbers must
// therefore never pass through floating point on their way to the record.
TEST_F(IncomingTest, ALoginAnswerFillsEveryPartAndKeepsLargeTotals) {
    const auto& login = decode<LoginUser::Answer>(R"({
        "_method": "User.login", "_systemTime": 1767000000,
        "user": {"uid": 70001, "nick": "Maren", "head": 3, "head_url": "", "lv": 12, "exp": 4500,
                 "power": 12000000000, "gold": 250, "food": 9007199254740993, "stone": 8000000000, "metal": 1,
                 "oil": 2, "water": 3, "energy": 80, "energy_time": 1766999000, "aid": 0, "alv": 1, "flag": 7},
        "alliances": [{"aid": 5, "name": "Tide", "short": "TD", "leader_nick": "Ola", "member_num": 12,
                       "power": 3000000000, "flag": 2}],
        "castle": {"oid": 2001, "x": 400, "y": 370, "size": 3, "uid": 70001, "lv": 9, "value": 1, "mid": 0},
        "world_cages": [{"oid": 1001, "x": 410, "y": 371, "size": 1, "uid": 70001, "lv": 2, "value": 90, "mid": 0,
                         "fish": {"fid": 3004, "gain_time": 1767000100, "feed_time": 1767003600}}],
        "bag": [{"gid": 2001, "num": 4}], "cage": [{"lv": 1, "num": 2}],
        "merchant_goods": [],
        "building": [{"pos": 4, "bid": 1, "lv": 9, "status": 1, "begin_time": 1766990000, "end_time": 1767010000},
                     {"pos": 9, "bid": 7, "lv": 1, "status": 0}],
        "army": [{"aid": 8001, "num": 120}], "march_army": [],
        "buff_limit": [{"bid": 34, "value": 0.2, "begin_time": 1, "end_time": 2}]
    })");

    EXPECT_EQ(incoming->systemTime, 1767000000);
    EXPECT_EQ(login.user.nick, "Maren");
    EXPECT_EQ(login.user.power, 12000000000);
    EXPECT_EQ(login.user.food, 9007199254740993);
    EXPECT_EQ(login.user.stone, 8000000000);
    EXPECT_EQ(login.user.energy_time, 1766999000);
    EXPECT_EQ(login.alliances.at(0).shortName, "TD");
    EXPECT_EQ(login.alliances.at(0).power, 3000000000);
    // The text names neither of these two parts, and an absent part reads as empty rather than as
    // an error. The castle's nick below follows the same rule.
    EXPECT_FALSE(login.alliance_members);
    EXPECT_FALSE(login.merchant_march);
    EXPECT_EQ(login.castle.lv, 9);
    EXPECT_FALSE(login.castle.nick);
    // Fatal, because the next check reads through the optional.
    ASSERT_TRUE(login.world_cages.at(0).fish);
    EXPECT_EQ(login.world_cages.at(0).fish->feed_time, 1767003600);
    EXPECT_DOUBLE_EQ(login.buff_limit.at(0).value, 0.2);
    // The building in slot 9 cannot stand in the castle; the rest of the answer counts.
    ASSERT_THAT(login.building, SizeIs(1));
    EXPECT_EQ(login.building[0].end_time, 1767010000);
    // The index in the log counts positions in the list as it was received, so it says building[1]
    // although one building is left.
    EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("User.login building[1].pos: 9 is outside 0 to 8")));
}

// Of four objects, the second fails on x (1201 with a limit of 1200) and the third on size (12
// with a limit of 9). The fourth therefore moves up to index 1 of the result, while the log lines
// keep the received indexes 1 and 2.
TEST_F(IncomingTest, WorldObjectsOffTheMapOrOfAnImpossibleSizeAreLeftOut) {
    const auto& answer = decode<GetWorldObjects::Answer>(R"({
        "_method": "World.getObjects", "_systemTime": 5, "x": 1195, "y": 10, "range": 8,
        "objects": [{"oid": 1401, "x": 1190, "y": 4, "size": 1, "uid": 0, "lv": 3, "value": 20000, "mid": 0},
                    {"oid": 1101, "x": 1201, "y": 5, "size": 1, "lv": 4},
                    {"oid": 2001, "x": 1196, "y": 12, "size": 12, "uid": 8, "lv": 2},
                    {"oid": 2201, "x": 1198, "y": 14, "size": 2}]
    })");

    ASSERT_THAT(answer.objects, SizeIs(2));
    EXPECT_EQ(answer.objects[0].value, 20000);
    EXPECT_EQ(answer.objects[1].oid, 2201);
    // This object came without a uid. A missing uid reads as 0 and does not cost the object its
    // place, unlike a value out of range.
    EXPECT_EQ(answer.objects[1].uid, 0);
    EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("objects[1].x: 1201 is outside 0 to 1200; left out"),
                                         HasSubstr("objects[2].size: 12 is outside 1 to 9; left out")));
}

// The push has one name for three kinds of record, held in a variant. Type 7 with a route gives a
// MarchRecord, an oid without a type gives a CampRecord, and type 20 gives a MerchantMarch.
TEST_F(IncomingTest, AMarchPushIsAVoyageACampOrAMarchByItsFields) {
    const auto& march = decode<MarchUpdated>(R"({"_method": "March.updated", "_systemTime": 9,
        "march": {"id": 31, "uid": 70001, "to_uid": 70002, "type": 7, "action": 3, "result": 4, "from_x": 400,
                  "from_y": 370, "to_x": 420, "to_y": 380, "size": 3, "begin_time": 100, "end_time": 160}})");
    ASSERT_TRUE(std::holds_alternative<MarchRecord>(march.march));
    const auto& record = std::get<MarchRecord>(march.march);
    EXPECT_EQ(record.result, 4);
    EXPECT_EQ(record.to_uid, 70002);
    EXPECT_EQ(record.end_time, 160);

    // This decode replaces the message that `march` and `record` refer to, which is why their
    // checks all stand above it.
    const auto& camp = decode<MarchUpdated>(R"({"_method": "March.updated",
        "march": {"oid": 1301, "x": 20, "y": 30, "size": 1, "uid": 70001, "mid": 31}})");
    ASSERT_TRUE(std::holds_alternative<CampRecord>(camp.march));
    EXPECT_EQ(std::get<CampRecord>(camp.march).mid, 31);

    // The merchant's type decides even when the record also names an object kind.
    const auto& voyage = decode<MarchUpdated>(R"({"_method": "March.updated",
        "march": {"type": 20, "oid": 1301, "uid": 70001, "from_x": 400, "from_y": 370, "to_x": 600,
                  "to_y": 200, "begin_time": 10, "end_time": 90}})");
    ASSERT_TRUE(std::holds_alternative<MerchantMarch>(voyage.march));
    EXPECT_EQ(std::get<MerchantMarch>(voyage.march).to_x, 600);
}

TEST_F(IncomingTest, ChatLinesWhoseTextIsBrokenAreDroppedAndTheRestKept) {
    const auto& answer = decode<GetWorldChats::Answer>(R"({"_method": "Chat.getWorldChats", "chats": [
        {"uid": 1, "time": 10, "content": "{\"head\": 2, \"headUrl\": \"\", \"nick\": \"Ola\", \"content\": \"ahoy\"}"},
        {"uid": 2, "time": 11, "content": "{\"head\": 3, \"nick\": \"Per"},
        {"uid": 3, "time": 12, "content": "just words"},
        {"uid": 4, "time": 13, "content": "{\"head\": \"three\", \"nick\": 5, \"content\": \"%s%n{}\"}"}
    ]})");

    ASSERT_THAT(answer.chats, SizeIs(2));
    EXPECT_EQ(answer.chats[0].nick, "Ola");
    EXPECT_EQ(answer.chats[0].head, 2);
    EXPECT_EQ(answer.chats[0].content, "ahoy");
    // Parts of the wrong kind are left empty; the text is kept as it came.
    EXPECT_EQ(answer.chats[1].uid, 4);
    EXPECT_FALSE(answer.chats[1].head);
    EXPECT_FALSE(answer.chats[1].nick);
    // The placeholders of printf and fmt must arrive as plain characters; using the text as a
    // format string anywhere on the way would change it.
    EXPECT_EQ(answer.chats[1].content, "%s%n{}");
    EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("chats[1].content"), HasSubstr("chats[2].content")));

    // The last line of the world channel comes without its envelope's sender and time.
    const auto& last = decode<GetWorldLastChat::Answer>(
        R"({"_method": "Chat.getWorldLastChat", "chat": {"content": "{\"head\": 4, \"nick\": \"Ola\", \"content\": \"hei\"}"}})");
    ASSERT_TRUE(last.chat);
    EXPECT_EQ(last.chat->content, "hei");

    // A pushed line that is broken reaches nobody.
    lines.lines.clear();
    // Calls the table directly, because the fixture's decode throws when there is no body. The
    // envelope still comes back, which shows that the broken content costs the body alone.
    const auto pushed =
        table.decode(R"({"_method": "Chat.sendToWorld", "uid": 2, "time": 11, "content": "{"})", lines.log);
    ASSERT_TRUE(pushed);
    EXPECT_FALSE(pushed->body);
    EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("Chat.sendToWorld content")));
}

// The presence of the code decides, not its value: 0 is an error like any other number. Such an
// answer has no body, its type is that of void, and nothing is logged because the text itself is
// well formed.
TEST_F(IncomingTest, AnAnswerWithACodeIsAnErrorWhateverTheCode) {
    incoming = table.decode(R"({"_method": "World.getObjects", "_systemTime": 77, "code": 0})", lines.log);
    ASSERT_TRUE(incoming);
    EXPECT_EQ(incoming->code, 0);
    EXPECT_EQ(incoming->systemTime, 77);
    EXPECT_FALSE(incoming->body);
    EXPECT_EQ(incoming->type, typeid(void));
    EXPECT_THAT(lines.lines, IsEmpty());
}

// The samples are a negative time, the largest signed 64-bit number and 253402300800. The time
// becomes empty with one log line, but the body is still read.
TEST_F(IncomingTest, AClockNoServerKeepsIsDroppedAndTheMessageRead) {
    for (const char* time : {"-1", "9223372036854775807", "253402300800"}) {
        lines.lines.clear();
        // Doubled braces come out of fmt as single ones, so the first sample reads {"_method":
        // "Task.updated", "_systemTime": -1, "task": {}}.
        incoming = table.decode(fmt::format(R"({{"_method": "Task.updated", "_systemTime": {}, "task": {{}}}})", time),
                                lines.log);
        ASSERT_TRUE(incoming) << time;
        EXPECT_EQ(incoming->systemTime, std::nullopt) << time;
        EXPECT_TRUE(incoming->body) << time;
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr("the server time"))) << time;
    }
}

TEST_F(IncomingTest, BadInputIsLoggedAndNeverStopsTheReader) {
    const struct {
        std::string_view text;
        // Whether decode returns a message at all. An unknown method still has an envelope; a text
        // without a method has none, and neither has a connect greeting whose time is a word.
        bool hasEnvelope;
        std::string_view logged;
    } cases[] = {
        {"not json", false, "without a method"},
        {R"([1, 2])", false, "without a method"},
        {R"({"_systemTime": 4})", false, "without a method"},
        {R"({"_method": "Fleet.teleportEverything"})", true, "no such message"},
        {R"({"_method": "World.getPoint", "x": "ten", "y": 4})", true, "World.getPoint x: expected a whole number"},
        {R"({"_method": "World.getPoint", "x": 2.5, "y": 4})", true, "x: expected a whole number"},
        {R"({"_method": "World.getPoint", "y": 4})", true, "World.getPoint x: missing"},
        {R"({"_method": "Mail.getUnread", "mails": 3})", true, "mails: expected a list"},
        {R"({"_method": "connect", "_connected": true, "_systemTime": "noon"})", false, "_systemTime"},
        {R"({"_method": "World.getObjects", "x": 1, "y": 1, "range": 99999999999, "objects": []})", true, "too large"},
    };
    // Clearing the lines at the start of each round lets the last check demand exactly one line
    // per sample, so a fault logged twice fails as surely as one not logged.
    for (const auto& sample : cases) {
        lines.lines.clear();
        const auto decoded = table.decode(sample.text, lines.log);
        EXPECT_EQ(decoded.has_value(), sample.hasEnvelope) << sample.text;
        if (decoded) {
            EXPECT_FALSE(decoded->body) << sample.text;
        }
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr(sample.logged))) << sample.text;
    }
}

TEST_F(IncomingTest, APongCarriesTheClock) {
    // The result is not needed: decode throws unless the body is a Pong, so the call is a check in
    // itself.
    decode<Pong>(R"({"_method": "pong", "_systemTime": 1767000042})");
    EXPECT_EQ(incoming->systemTime, 1767000042);
}

} // namespace
} // namespace vz
