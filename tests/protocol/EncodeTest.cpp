/*
 * Pins down the JSON that messages are written as, and checks that the other side reads it back.
 * The Encode tests compare command text with literal JSON. The BothDirections tests pass encoded
 * text to the client or server table and look at the typed body, the time and the log. Its read
 * helper keeps the last decoded message in the fixture, so every body it returns lives there.
 */
#include "Lines.h"
#include "protocol/CageMessages.h"
#include "protocol/CastleMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/LinkMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/MessageTable.h"
#include "protocol/Wire.h"
#include "protocol/WorldMessages.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vz {
namespace {

using Json = nlohmann::json;
using testing::IsEmpty;

/// Compares as JSON values, so that the order of keys does not matter.
void expectJson(const std::string& text, std::string_view expected) {
    EXPECT_EQ(Json::parse(text), Json::parse(expected)) << text;
}

TEST(Encode, CommandsCarryTheirMethodAndFields) {
    expectJson(encode(UpgradeBuilding{4}), R"({"_method": "Building.upgrade", "pos": 4})");
    expectJson(encode(LoginUser{}), R"({"_method": "User.login"})");
    expectJson(encode(ConnectLink{70001}), R"({"_method": "connect", "_uid": 70001})");
    // An attack writes its army as an object keyed by troop id, whereas healing below writes a
    // list of aid and num pairs. The count of 3000000000 lies above the signed 32-bit limit of
    // 2147483647, so a narrower field would fail here.
    expectJson(encode(AttackMonster{405, 371, {{8001, 10}, {8042, 3000000000}}}),
               R"({"_method": "March.attackMonster", "x": 405, "y": 371, "army": {"8001": 10, "8042": 3000000000}})");
    expectJson(encode(HealTroops{{{8003, 5}, {8011, 2}}}),
               R"({"_method": "Hospital.heal", "army": [{"aid": 8003, "num": 5}, {"aid": 8011, "num": 2}]})");
    // An unset id is left out of the text altogether, not written as null.
    expectJson(encode(GetMailsByType{3, {}}), R"({"_method": "Mail.getByType", "type": 3})");
    expectJson(encode(GetMailsByType{3, 9001}), R"({"_method": "Mail.getByType", "type": 3, "id": 9001})");
}

TEST(Encode, AChatLineTravelsAsJsonTextInsideTheCommand) {
    // The chat line is encoded twice: once to JSON text, then as a string field of the command.
    // Reading it therefore takes two parses, and the quotes around "all" must survive both.
    const Json sent = Json::parse(encode(SendWorldChat{true, {2, "", "Maren", "ahoy \"all\""}}));
    EXPECT_EQ(sent["_method"], "Chat.sendToWorld");
    EXPECT_EQ(sent["announce"], true);
    ASSERT_TRUE(sent["content"].is_string());
    EXPECT_EQ(Json::parse(sent["content"].get<std::string>()),
              Json::parse(R"({"head": 2, "headUrl": "", "nick": "Maren", "content": "ahoy \"all\""})"));
}

/// What the server writes, the client reads back as it was; each case names its method and a check.
class BothDirections : public testing::Test {
protected:
    // The reference points into incoming, so the next call to read replaces what it refers to.
    // Check each body before reading another.
    template <class Body>
    const Body& read(const std::string& text) {
        incoming = client.decode(text, lines.log);
        // The log collects over the whole test, so one complaint also fails the reads that follow
        // it.
        EXPECT_THAT(lines.lines, IsEmpty()) << text;
        // Throws because the fatal gtest assertions need a function returning void, and there is
        // no body to refer to.
        if (!incoming || !incoming->as<Body>()) throw std::runtime_error("not read back: " + text);
        return *incoming->as<Body>();
    }

    MessageTable client{MessageTable::Side::client};
    MessageTable server{MessageTable::Side::server};
    Lines lines;
    std::optional<Incoming> incoming;
};

TEST_F(BothDirections, TheServerReadsTheCommandsThatTheClientWrites) {
    const auto command = server.decode(encode(TrainTroops{3, 8004, 250}), lines.log);
    ASSERT_TRUE(command && command->as<TrainTroops>());
    EXPECT_EQ(command->as<TrainTroops>()->num, 250);

    // A head that was never set must arrive as unset, not as picture 0.
    const auto chat = server.decode(encode(SendWorldChat{false, {std::nullopt, "", "Per", "hei"}}), lines.log);
    ASSERT_TRUE(chat && chat->as<SendWorldChat>());
    EXPECT_EQ(chat->as<SendWorldChat>()->content.nick, "Per");
    EXPECT_FALSE(chat->as<SendWorldChat>()->content.head);
    EXPECT_THAT(lines.lines, IsEmpty());
}

TEST_F(BothDirections, AnswersAndPushesComeBackAsTheyWere) {
    WorldObject castle{.oid = 2001, .x = 20, .y = 30, .size = 3, .uid = 8, .lv = 4, .aid = 5, .nick = "Ola"};
    // The second argument is the server time, which comes back beside the body as systemTime. The
    // gold amount needs more than 32 bits.
    const auto& teleported = read<TeleportByGold::Answer>(encodeAnswer<TeleportByGold>({12000000000, castle}, 50));
    EXPECT_EQ(incoming->systemTime, 50);
    EXPECT_EQ(teleported.gold, 12000000000);
    EXPECT_EQ(teleported.castle.nick, "Ola");
    EXPECT_FALSE(teleported.castle.flag);

    // A march is a variant, so the reader has to pick the right alternative from the text alone;
    // the voyage must not come back as another kind.
    MerchantMarch voyage{.uid = 8, .from_x = 1, .from_y = 2, .to_x = 3, .to_y = 4, .end_time = 99};
    const auto& pushed = read<MarchUpdated>(encode(MarchUpdated{voyage}, 51));
    ASSERT_TRUE(std::holds_alternative<MerchantMarch>(pushed.march));
    EXPECT_EQ(std::get<MerchantMarch>(pushed.march).end_time, 99);

    ChatMessage line;
    line.uid = 8;
    line.time = 52;
    line.nick = "Ola";
    // Content that opens like JSON but does not parse has to be kept as plain text.
    line.content = "{not json}";
    const auto& chat = read<WorldChat>(encode(WorldChat{line}, 52));
    EXPECT_EQ(chat.chat.content, "{not json}");
    EXPECT_EQ(chat.chat.nick, "Ola");

    MailRecord mail{.id = 7, .type = 4, .sub_type = 400, .title = {.text = "Welcome aboard"}, .time = 53};
    const auto& arrived = read<MailArrived>(encode(MailArrived{mail}, 53));
    EXPECT_EQ(arrived.mail.title.text, "Welcome aboard");
    EXPECT_FALSE(arrived.mail.content);

    // Only stone is set, so food and energy must read back as absent, which differs from a gain of
    // 0.
    const auto& harvest = read<GainFish::Answer>(encodeAnswer<GainFish>({{castle, {.stone = 120}}}, 54));
    EXPECT_EQ(harvest.gained.stone, 120);
    EXPECT_FALSE(harvest.gained.food);
    EXPECT_FALSE(harvest.energy);
}

TEST_F(BothDirections, AFailedCommandIsReadAsAnError) {
    // An error still names its method, which tells the client which command failed; it carries a
    // code and no body.
    const auto failed = client.decode(encodeError(UpgradeBuilding::method, 13217, 60), lines.log);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->method, "Building.upgrade");
    EXPECT_EQ(failed->code, 13217);
    EXPECT_FALSE(failed->body);
}

} // namespace
} // namespace vz
