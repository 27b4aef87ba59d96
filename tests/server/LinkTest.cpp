/*
 * Covers the rules of the link itself, below any game feature. A bad command on a logged-in link
 * is answered with a code and the link lives on, whereas unreadable bytes or a command sent before
 * connect close it. A lord is played by one link at a time, and the newest login wins.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Link, RefusesBadCommandsWithATextCodeAndChangesNothing) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    const Json login = client.logIn(server.newLord("device-a"));
    const int x = login["castle"]["x"];
    const int y = login["castle"]["y"];

    struct Case {
        std::string_view method;
        Json fields;
        int code;
    };
    const std::vector<Case> cases{
        {"Nobody.knows", Json::object(), 1002},
        {"World.getObjects", {{"x", "ten"}, {"y", 10}}, 13960},
        {"World.getObjects", {{"y", 10}}, 13960},
        {"World.getObjects", {{"x", -1}, {"y", 10}}, 13960},
        {"World.getPoint", {{"x", 1201}, {"y", 10}}, 13960},
        {"connect", {{"_uid", -5}}, 13960},
    };
    Log log;
    const Rules rules = packagedRules(log);
    // The cases run one after another on the same link, so each also shows that the refusal before
    // it did not close the link. A reply holds the method and the code, nothing else.
    for (const Case& bad : cases) {
        EXPECT_EQ(client.ask(bad.method, bad.fields), (Json{{"_method", bad.method}, {"code", bad.code}}))
            << bad.fields;
        // Code 1002 is left out of the lookup; the other codes must have an entry in the packaged
        // texts.
        if (bad.code != 1002) {
            EXPECT_TRUE(rules.texts.find(bad.code)) << bad.code;
        }
    }
    // The last case was a connect with a bad user id, which must not detach the link from its
    // lord.
    EXPECT_EQ(client.ask("User.login")["castle"], login["castle"]) << "the link still plays the same lord";
    EXPECT_EQ(client.ask("World.getObjects", {{"x", x}, {"y", y}})["x"], x);
}

TEST(Link, GarbageOrACommandBeforeConnectEndsThatLinkAlone) {
    ServerUnderTest server;
    GameClient steady(server.gamePort());
    (void)steady.logIn(server.newLord("device-a"));

    GameClient noisy(server.gamePort());
    noisy.sendText("\x01garbage{");
    // A null result here means that the link has ended without an answer.
    EXPECT_EQ(noisy.receive(), nullptr);

    GameClient early(server.gamePort());
    early.send("User.login");
    EXPECT_EQ(early.receive(), nullptr);

    // The reply to ping has a name of its own, so it is awaited as pong. It shows that the two
    // closed links did not disturb this one.
    steady.send("ping");
    EXPECT_EQ(steady.await("pong"), (Json{{"_method", "pong"}}));
}

TEST(Link, ASecondLoginOfALordTellsTheFirstToReconnect) {
    ServerUnderTest server;
    const std::int64_t uid = server.newLord("device-a");
    GameClient first(server.gamePort());
    (void)first.logIn(uid);
    GameClient second(server.gamePort());
    (void)second.logIn(uid);
    // The notice arrives unasked on the older link, caused by the second login, and carries the
    // server's clock.
    EXPECT_EQ(first.receive(), (Json{{"_method", "reconnect"}, {"_systemTime", server.now()}}));

    // The link that was taken over plays nobody now, and the new one goes on.
    first.send("Task.getTask");
    EXPECT_EQ(first.receive(), nullptr);
    EXPECT_EQ(second.ask("Hospital.getWounded"), Json::parse(R"({"_method":"Hospital.getWounded","wounded":[]})"));
}

} // namespace
} // namespace vz::test
