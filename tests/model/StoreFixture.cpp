/*
 * Builds the text of a login answer and feeds messages to the stores for the tests that derive
 * from StoreTest. Both push and login decode JSON with the same message table, set the server
 * clock from the message, and then differ: push goes through the listener, while login writes the
 * answer straight into the stores and connects the recorded view.
 */
#include "StoreFixture.h"

namespace vz::test {

std::string loginJson(std::string_view user, std::string_view extra) {
    // Doubled braces are fmt's escape for a literal brace. The text of extra lands directly behind
    // the user record, so unless empty it must begin with its own comma.
    return fmt::format(R"({{"_method": "User.login", "_systemTime": 1800000000, "user": {}{},
        "alliances": [{{"aid": 5, "name": "Tide", "short": "TD", "flag": 3}}],
        "castle": {{"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5}},
        "world_cages": [{{"oid": 1001, "x": 410, "y": 300, "size": 1, "uid": 70001, "lv": 2, "value": 200}}],
        "bag": [{{"gid": 2001, "num": 2}}, {{"gid": 3001, "num": 3}}, {{"gid": 2002, "num": 0}}],
        "cage": [{{"lv": 1, "num": 2}}, {{"lv": 3, "num": 0}}],
        "merchant_goods": [{{"gid": 4, "num": 30, "price": 12}}],
        "building": [{{"pos": 4, "bid": 1, "lv": 5}}, {{"pos": 0, "bid": 7, "lv": 2}}],
        "army": [{{"aid": 8001, "num": 100}}, {{"aid": 8002, "num": 50}}],
        "march_army": [{{"aid": 8001, "num": 20}}, {{"aid": 8001, "num": 10}}],
        "buff_limit": [{{"bid": 34, "value": 1, "begin_time": 1700000000, "end_time": 1900000000}}]}})",
                       user, extra);
}

Rules packagedRules(Log& log) {
    const ReadFile sources[] = {readPackaged};
    return Rules::load(sources, log);
}

void StoreTest::push(const std::string& json) {
    const std::optional<Incoming> message = table.decode(json, log);
    // A fatal assertion returns from this helper only; the calling test runs on.
    ASSERT_TRUE(message && message->body) << json << "\n" << testing::PrintToString(lines);
    // The clock moves before the message is applied, so whatever the listener triggers already
    // sees the new time. A message without a time leaves the clock alone.
    if (message->systemTime) stores.system().setServerTime(*message->systemTime);
    listener.apply(*message);
}

void StoreTest::login(const std::string& json) {
    const std::optional<Incoming> message = table.decode(json, log);
    ASSERT_TRUE(message && message->as<LoginUser::Answer>()) << testing::PrintToString(lines);
    stores.system().setServerTime(*message->systemTime);
    stores.setData(*message->as<LoginUser::Answer>());
    stores.march().init(&view);
}

} // namespace vz::test
