#include "Peer.h"

namespace vz::test {
namespace {

/// The count of one goods in a login answer's bag, 0 when it has no stack.
std::int64_t held(const Json& login, int gid) {
    for (const Json& stack : login["bag"]) {
        if (stack["gid"] == gid) return stack["num"].get<std::int64_t>();
    }
    return 0;
}

TEST(GoodsRules, UsingPacksAddsTheirAmountAndTakesThemFromTheBag) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    // A newcomer holds five 1,000-food packs and 60,000 food.
    EXPECT_EQ(client.ask("Bag.use", {{"gid", 2026}, {"num", 3}}),
              Json::parse(R"({"_method":"Bag.use","gid":2026,"num":2,"food":63000,"stone":60000,"metal":30000,
                              "oil":20000})"));
    EXPECT_EQ(client.ask("Bag.use", {{"gid", 2026}, {"num", 2}})["num"], 0);
    EXPECT_EQ(client.ask("Bag.use", {{"gid", 2026}, {"num", 1}})["code"], 13967) << "the stack is gone";

    // Three energy draughts of 10 each.
    const Json energy = client.ask("Bag.use", {{"gid", 2080}, {"num", 1}});
    EXPECT_EQ(energy["num"], 2);
    EXPECT_TRUE(energy.contains("energy"));

    const Json login = client.ask("User.login");
    EXPECT_EQ(login["user"]["food"], 65000);
    EXPECT_EQ(held(login, 2026), 0);
    EXPECT_EQ(held(login, 2080), 2);
}

TEST(GoodsRules, UsingABuffItemStartsItsBuff) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    const Json shield = client.ask("Bag.use", {{"gid", 2062}, {"num", 1}});
    EXPECT_EQ(shield["num"], 0);
    EXPECT_EQ(shield["buff"]["bid"], 34);
    EXPECT_EQ(shield["buff"]["end_time"], ServerUnderTest::START + 28800);
}

TEST(GoodsRules, UsesThatBreakTheRulesAreRefusedAndTakeNothing) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    const struct {
        Json fields;
        int code;
    } refused[] = {
        {{{"gid", 2001}, {"num", 1}}, 13960},  // a speed-up is used on a job, not from the bag
        {{{"gid", 2026}, {"num", 0}}, 13960},  // none at all
        {{{"gid", 2026}, {"num", -4}}, 13960}, // fewer than none
        {{{"gid", 2026}, {"num", 6}}, 13967},  // more than the five held
        {{{"gid", 2044}, {"num", 9'000'000'000'000'000}}, 13967},
        {{{"gid", 2062}, {"num", 2}}, 13960}, // a shield is used one at a time
        {{{"gid", 2034}, {"num", 1}}, 13967}, // known, but not held
        {{{"gid", 99}, {"num", 1}}, 13960},   // unknown goods
    };
    for (const auto& [fields, code] : refused) {
        EXPECT_EQ(client.ask("Bag.use", fields)["code"], code) << fields.dump();
    }
    const Json login = client.ask("User.login");
    EXPECT_EQ(login["user"]["food"], 60000);
    EXPECT_EQ(held(login, 2026), 5);
    EXPECT_EQ(held(login, 2062), 1);
}

TEST(GoodsRules, TheStoreChargesGoldOrStoneAndFillsTheBag) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    // 10,000-food packs cost 40 gold; fish feed costs 60 stone.
    EXPECT_EQ(client.ask("Shop.buy", {{"gid", 2029}, {"num", 3}}),
              (Json{{"_method", "Shop.buy"}, {"gold", 5000 - 120}}));
    EXPECT_EQ(client.ask("Shop.buyByStone", {{"gid", 2095}, {"num", 10}}),
              (Json{{"_method", "Shop.buyByStone"}, {"stone", 60000 - 600}}));

    const struct {
        std::string_view method;
        Json fields;
        int code;
    } refused[] = {
        {"Shop.buy", {{"gid", 2095}, {"num", 1}}, 13960},        // feed is sold for stone
        {"Shop.buyByStone", {{"gid", 2029}, {"num", 1}}, 13960}, // packs are sold for gold
        {"Shop.buy", {{"gid", 2029}, {"num", 0}}, 13960},
        {"Shop.buy", {{"gid", 2029}, {"num", 200}}, 13964}, // 8,000 gold
        {"Shop.buy", {{"gid", 2029}, {"num", 4'611'686'018'427'387'904}}, 13960},
        {"Shop.buyByStone", {{"gid", 3001}, {"num", 12}}, 13963}, // 60,000 stone
        {"Shop.buy", {{"gid", 2001}, {"num", 1}}, 13960},         // not for sale
    };
    for (const auto& [method, fields, code] : refused) {
        EXPECT_EQ(client.ask(method, fields)["code"], code) << method << fields.dump();
    }

    const Json login = client.ask("User.login");
    EXPECT_EQ(login["user"]["gold"], 5000 - 120);
    EXPECT_EQ(login["user"]["stone"], 60000 - 600);
    EXPECT_EQ(held(login, 2029), 3);
    EXPECT_EQ(held(login, 2095), 30);
}

} // namespace
} // namespace vz::test
