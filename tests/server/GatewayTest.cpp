/*
 * Checks the HTTP gateway that ties logins to lords: binding, switching, unbinding and the
 * refusals. A login is a pair of pid and pf, several may lead to one lord, and the order of calls
 * matters, since each step relies on the bindings left by the one before.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Gateway, BindsASocialLoginThatLaterSwitchesToTheSameLord) {
    ServerUnderTest server;
    const std::int64_t uid = server.newLord("device-a");
    const Json social{{"pid", "social-9"}, {"pf", 10}};

    // Nothing is bound to this login yet, so there is no lord to switch to.
    EXPECT_EQ(server.gateway("User.change", social), (Json{{"_method", "User.change"}, {"code", 13961}}));
    EXPECT_EQ(server.gateway("User.bind", {{"pid", "social-9"}, {"pf", 10}, {"uid", uid}}),
              Json::parse(R"({"_method":"User.bind","data":{"pf":10,"pid":"social-9"}})"));
    const Json changed = server.gateway("User.change", social);
    EXPECT_EQ(changed["data"]["user"]["uid"], uid);
    // The device login stays beside the new one.
    EXPECT_EQ(changed["data"]["platform"], Json::parse(R"([{"pf":1,"pid":"device-a"},{"pf":10,"pid":"social-9"}])"));

    const std::int64_t other = server.newLord("device-b");
    // A login already bound cannot be given to a second lord.
    EXPECT_EQ(server.gateway("User.bind", {{"pid", "social-9"}, {"pf", 10}, {"uid", other}}),
              (Json{{"_method", "User.bind"}, {"code", 13962}}));

    // Unbinding the device leaves it free for a new game, and the social login still reaches the old lord.
    EXPECT_EQ(server.gateway("User.unbind", {{"pid", "device-a"}, {"pf", 1}})["data"],
              (Json{{"pf", 1}, {"pid", "device-a"}}));
    EXPECT_NE(server.newLord("device-a"), uid);
    EXPECT_EQ(server.gateway("User.change", social)["data"]["user"]["uid"], uid);
}

TEST(Gateway, RefusesUnknownMethodsAndBadData) {
    ServerUnderTest server;
    // Refusals by the rules come as a code in the answer, here 1002 for a method the gateway does
    // not know.
    EXPECT_EQ(server.gateway("User.fly", Json::object()), (Json{{"_method", "User.fly"}, {"code", 1002}}));
    // The pid is missing.
    EXPECT_EQ(server.gateway("User.login", {{"pf", 1}}), (Json{{"_method", "User.login"}, {"code", 13960}}));
    EXPECT_EQ(server.gateway("User.bind", {{"pid", "x"}, {"pf", 10}, {"uid", 4}}),
              (Json{{"_method", "User.bind"}, {"code", 13960}}))
        << "no such lord";

    // Posts plain text that is no gateway message, which is refused with an HTTP status.
    httplib::Client client("127.0.0.1", server.httpPort());
    const auto result = client.Post("/vazeroz-2017/center/gateway.php", "hello", "text/plain");
    // The result is empty when no response came, so it must be checked before it is read.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
}

} // namespace
} // namespace vz::test
