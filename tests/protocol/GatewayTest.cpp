/*
 * Checks the login exchange with the gateway from both ends: the client encodes data and decodes
 * the reply, the server decodes data and encodes the reply. A reply with an error code still
 * counts as a reply but has no data, while text that cannot be used gives nullopt and a logged
 * reason.
 */
#include "protocol/Gateway.h"
#include "Lines.h"
#include "protocol/LinkMessages.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Gateway, TheLoginDataIsTheIdentityAndThePlatform) {
    EXPECT_EQ(nlohmann::json::parse(Gateway<GatewayLogin>::encodeData({"a1b2c3", 1})),
              nlohmann::json::parse(R"({"pid": "a1b2c3", "pf": 1})"));
}

TEST(Gateway, AnAccountMayGiveItsNumbersAsText) {
    Lines lines;
    // Numbers may come quoted or bare, even mixed within one list, and both end up as integers.
    // The extra nick is passed over without a log line.
    const auto reply = Gateway<GatewayLogin>::decodeReply(R"({"_method": "User.login", "data": {
        "server": {"host": "sea-3.example", "port": "5001"},
        "user": {"uid": "70001", "nick": "not read"},
        "platform": [{"pf": "1", "pid": "dev"}, {"pf": 10, "pid": "s-1"}, {"pf": "10", "pid": "s-2"}]}})",
                                                          lines.log);
    ASSERT_TRUE(reply && reply->data);
    EXPECT_FALSE(reply->code);
    EXPECT_EQ(reply->data->server.host, "sea-3.example");
    EXPECT_EQ(reply->data->server.port, 5001);
    EXPECT_EQ(reply->data->user.uid, 70001);
    ASSERT_EQ(reply->data->platform.size(), 3U);
    EXPECT_EQ(reply->data->platform[2].pf, 10);
    EXPECT_EQ(reply->data->platform[2].pid, "s-2");
    EXPECT_THAT(lines.lines, IsEmpty());
}

TEST(Gateway, AFailedReplyHasACodeAndNoData) {
    Lines lines;
    const auto reply = Gateway<GatewayLogin>::decodeReply(R"({"_method": "User.login", "code": 1003})", lines.log);
    // The reply itself must exist here; only its data is missing, so callers have to test both.
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1003);
    EXPECT_EQ(reply->method, "User.login");
    EXPECT_FALSE(reply->data);
}

TEST(Gateway, AReplyThatCannotBeUsedIsLogged) {
    const struct {
        std::string_view text;
        std::string_view logged;
    } cases[] = {
        {"<html>502</html>", "no JSON object"},
        {R"({"data": {"server": {"host": "h", "port": "port"}, "user": {"uid": 1}}})", "server.port"},
        {R"({"data": {"server": {"host": "h", "port": 70000}, "user": {"uid": 1}}})", "not a port"},
        {R"({"data": {"server": {"host": "h", "port": 5000}}})", "user: missing"},
    };
    for (const auto& sample : cases) {
        Lines lines;
        EXPECT_FALSE(Gateway<GatewayLogin>::decodeReply(sample.text, lines.log)) << sample.text;
        // ElementsAre with a single matcher demands exactly one logged line per sample. Port 70000
        // is a valid number but exceeds 65535, so it is refused by range and not by type.
        EXPECT_THAT(lines.lines, ElementsAre(HasSubstr(sample.logged))) << sample.text;
    }
}

TEST(Gateway, TheServerSideReadsTheDataAndWritesTheReply) {
    Lines lines;
    const auto login = Gateway<GatewayLogin>::decodeData(R"({"pid": "dev-7", "pf": 0})", lines.log);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->pid, "dev-7");

    const AccountInfo account{"k-1", {"127.0.0.1", 5000}, {70001}, {{10, "s-1"}}};
    const auto reply =
        Gateway<GatewayLogin>::decodeReply(Gateway<GatewayLogin>::encodeReply({{}, {}, account}), lines.log);
    // The reply has passed through the encoder and the decoder, so a field that the two treat
    // differently shows up here.
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->data->server.port, 5000);
    EXPECT_EQ(reply->data->platform.at(0).pid, "s-1");
    EXPECT_THAT(lines.lines, IsEmpty());
}

} // namespace
} // namespace vz
