/*
 * Checks the two ways to open a resource pack: Bag.use spends packs the lord holds, and Shop.use
 * buys one for gold and opens it on the spot. Both replies give the new totals of all four
 * resources, not the amounts gained. After the refusals a fresh User.login confirms that the
 * stocks are as before.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// A newcomer logged in: 60,000 food and 5,000 gold, five food packs of 1,000 (2026) and none of 10,000 (2029).
class Items : public testing::Test {
protected:
    Items() : uid_(server_.newLord("device-a")), client_(server_.gamePort()) { (void)client_.logIn(uid_); }

    [[nodiscard]] Json login() { return client_.ask("User.login"); }

    ServerUnderTest server_;
    std::int64_t uid_;
    GameClient client_;
};

TEST_F(Items, PacksFromTheBagFillTheirResource) {
    // Three packs of 1,000 lift food from 60,000 to 63,000, and num is what remains of the stack,
    // 5 - 3 = 2.
    EXPECT_EQ(client_.ask("Bag.use", {{"gid", 2026}, {"num", 3}}),
              Json::parse(R"({"_method":"Bag.use","gid":2026,"num":2,"food":63000,"stone":60000,"metal":30000,
                              "oil":20000})"));
    EXPECT_EQ(client_.ask("Bag.use", {{"gid", 2026}, {"num", 2}})["num"], 0);
    EXPECT_EQ(login()["user"]["food"], 65000);

    // Refusals take nothing.
    const std::pair<Json, int> refused[] = {
        {{{"gid", 2026}, {"num", 1}}, 13967}, // the stack is gone
        {{{"gid", 2035}, {"num", 6}}, 13967}, // more than held
        {{{"gid", 2035}, {"num", 0}}, 13960}, {{{"gid", 2035}, {"num", -4}}, 13960},
        {{{"gid", 2001}, {"num", 1}}, 13960}, // a speed-up is not opened from the bag
        {{{"gid", 9999}, {"num", 1}}, 13960},
    };
    // The number must lie between 1 and what is held: zero, negative and unknown goods give 13960,
    // too many give 13967.
    for (const auto& [params, code] : refused) EXPECT_EQ(client_.ask("Bag.use", params)["code"], code) << params;
    EXPECT_EQ(login()["user"]["stone"], 60000);
}

TEST_F(Items, APackBoughtIsOpenedAtOnceForItsPrice) {
    // The price is 110 gold, 5,000 down to 4,890, and the pack adds 30,000 food.
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2030}}),
              Json::parse(R"({"_method":"Shop.use","gold":4890,"food":90000,"stone":60000,"metal":30000,
                              "oil":20000})"));
    const Json after = login();
    EXPECT_EQ(after["user"]["gold"], 4890);
    // Searches the bag's text for the digits, so an entry with a count of 0 would fail as well.
    EXPECT_EQ(after["bag"].dump().find("2030"), std::string::npos) << "the bag is not touched";

    // One gold less than the price of 110, the closest amount that must be refused.
    server_.server().withGame([&](Game& game) { game.state().lord(uid_).user.gold = 109; });
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2030}})["code"], 13964);
    EXPECT_EQ(client_.ask("Shop.use", {{"gid", 2095}})["code"], 13960) << "feed is sold for stone";
    EXPECT_EQ(login()["user"]["food"], 90000);
}

} // namespace
} // namespace vz::test
