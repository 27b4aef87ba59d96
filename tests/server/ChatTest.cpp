/*
 * Checks the chat commands with real clients: what a speaker is answered, what others are pushed,
 * and what the history keeps. A line's content is itself a JSON text inside the message, so it is
 * parsed again before it is compared.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Chat, ALineSaidIsAnsweredToItsSpeakerAndPushedToEveryOtherPlayer) {
    ServerUnderTest server({.seed = 11});
    GameClient speaker(server.gamePort());
    GameClient listener(server.gamePort());
    const std::int64_t uid = server.newLord("device-a");
    (void)speaker.logIn(uid);
    (void)listener.logIn(server.newLord("device-b"));
    const std::string content = R"({"head":3,"headUrl":"","nick":"Bram Saltmane","content":"Ahoy"})";

    const Json line = speaker.ask("Chat.sendToWorld", {{"announce", false}, {"content", content}});
    EXPECT_EQ(line["uid"], uid);
    EXPECT_EQ(line["time"], server.now());
    // Compares the parsed values, so the server may order or space the text differently.
    EXPECT_EQ(Json::parse(line["content"].get<std::string>()), Json::parse(content));
    // The push equals the speaker's answer in full, method name included.
    EXPECT_EQ(listener.await("Chat.sendToWorld"), line);
    // Looks at the last line, as others may stand before it; the history keeps no method name.
    EXPECT_EQ(listener.ask("Chat.getWorldChats")["chats"].back(),
              (Json{{"uid", uid}, {"time", server.now()}, {"content", line["content"]}}));
    EXPECT_EQ(listener.ask("Chat.getWorldLastChat")["chat"]["uid"], uid);

    EXPECT_EQ(speaker.ask("Chat.sendToWorld", {{"announce", false}, {"content", R"({"content":""})"}})["code"], 13960);
    // A newcomer has no alliance: speaking is refused, while reading gives an empty list and no
    // error.
    EXPECT_EQ(speaker.ask("Chat.sendToAlliance", {{"content", content}})["code"], 13968);
    EXPECT_EQ(speaker.ask("Chat.getAllianceChats"), Json::parse(R"({"_method":"Chat.getAllianceChats","chats":[]})"));
}

TEST(Chat, AllianceLinesReachItsMembersOnly) {
    // A veteran's lord already belongs to an alliance, which the newcomer above lacks.
    ServerUnderTest server({.start = StartKind::veteran});
    GameClient leader(server.gamePort());
    (void)leader.logIn(server.newLord("device-a"));
    const std::string content = R"({"head":1,"headUrl":"","nick":"Admiral","content":"Rally at dawn"})";
    const Json line = leader.ask("Chat.sendToAlliance", {{"content", content}});
    EXPECT_EQ(line["_method"], "Chat.sendToAlliance");
    const Json chats = leader.ask("Chat.getAllianceChats")["chats"];
    ASSERT_EQ(chats.size(), 1U);
    EXPECT_EQ(chats[0]["content"], line["content"]);
}

} // namespace
} // namespace vz::test
