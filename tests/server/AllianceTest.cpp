/*
 * Plays alliance commands over the links of two lords against a running server, and checks the
 * answers, the pushes to the other lord and the codes that refusals carry. A lord is created on
 * the server, logs in over his client, and then sends commands with ask; await fetches a push that
 * another lord's command caused. Both links share one server, so a change made over one shows in
 * answers on the other, and the steps within a test build on each other. Comparing whole Json
 * values also catches fields that should not be there.
 */
#include "Peer.h"

namespace vz::test {
namespace {

/// Two lords without an alliance on a newcomer's server, each on a link of his own.
struct TwoLords {
    // Members are built in the order they are declared: the server before the clients that need
    // its port, and the uids before the logins that use them. They are destroyed in reverse, so
    // both links close while the server still exists.
    ServerUnderTest server;
    GameClient first{server.gamePort()};
    GameClient second{server.gamePort()};
    std::int64_t firstUid = server.newLord("device-a");
    std::int64_t secondUid = server.newLord("device-b");
    // A snapshot from the login. Later spending does not change it, which makes it the base for
    // the sums on gold.
    Json firstUser = first.logIn(firstUid)["user"];
    Json secondUser = second.logIn(secondUid)["user"];

    /// The first lord founds an alliance and the second joins it; its id.
    std::int64_t found() {
        const Json created = first.ask("Alliance.createAlliance", {{"name", "Tidebreakers"}, {"notice", "Hold"}});
        const std::int64_t aid = created["alliance"]["aid"];
        // A non-fatal check, since a fatal one cannot stand in a function that returns a value.
        EXPECT_EQ(second.ask("Alliance.apply", {{"aid", aid}})["added"], true);
        return aid;
    }
};

TEST(Alliance, FoundingChecksTheNameChargesGoldAndMakesTheFounderLeader) {
    TwoLords lords;
    GameClient& lord = lords.first;
    EXPECT_EQ(lord.ask("Alliance.nameAvailable", {{"name", "Tidebreakers"}}),
              Json::parse(R"({"_method":"Alliance.nameAvailable","available":true})"));
    // Refused are an empty name, blanks alone, control characters such as a tab or a line break,
    // and a name that is too long: the third sample is itself 21 characters.
    for (const char* bad : {"", "   ", "Twenty-one characters", "Tab\there", "Two\nlines"}) {
        EXPECT_EQ(lord.ask("Alliance.nameAvailable", {{"name", bad}})["available"], false) << bad;
    }

    const Json created = lord.ask("Alliance.createAlliance", {{"name", "Tidebreakers"}, {"notice", "Hold the line"}});
    // Founding costs 500, taken from the gold at login.
    const std::int64_t gold = lords.firstUser["gold"].get<std::int64_t>() - 500;
    EXPECT_EQ(created["gold"], gold);
    const std::int64_t aid = created["alliance"]["aid"];
    EXPECT_EQ(created["alliance"]["member_num"], 1);
    EXPECT_EQ(created["alliance"]["leader_nick"], lords.firstUser["nick"]);
    EXPECT_EQ(lord.ask("Alliance.getMembers", {{"aid", aid}}), (Json{{"_method", "Alliance.getMembers"},
                                                                     {"user",
                                                                      {{{"uid", lords.firstUid},
                                                                        {"nick", lords.firstUser["nick"]},
                                                                        {"power", lords.firstUser["power"]},
                                                                        {"head", lords.firstUser["head"]},
                                                                        {"alv", 5}}}}}));

    // Names differ by more than the case of their letters; one alliance to a lord; a leader does not walk away.
    EXPECT_EQ(lords.second.ask("Alliance.nameAvailable", {{"name", "TIDEBREAKERS"}})["available"], false);
    EXPECT_EQ(lords.second.ask("Alliance.createAlliance", {{"name", "tidebreakers"}, {"notice", ""}})["code"], 13980);
    EXPECT_EQ(lord.ask("Alliance.createAlliance", {{"name", "Second Fleet"}, {"notice", ""}})["code"], 13981);
    EXPECT_EQ(lord.ask("Alliance.leave")["code"], 13985);

    EXPECT_EQ(lord.ask("Alliance.setFlag", {{"flag", 9}})["code"], 13960);
    // The 200 come off the sum left after founding. The refused attempts in between, flag 9 among
    // them, must have cost nothing, or this sum would not match.
    EXPECT_EQ(lord.ask("Alliance.setFlag", {{"flag", 4}}),
              (Json{{"_method", "Alliance.setFlag"}, {"gold", gold - 200}, {"flag", 4}}));
    EXPECT_EQ(lord.ask("Alliance.getAlliance", {{"aid", aid}})["alliance"]["flag"], 4);
    EXPECT_EQ(lord.ask("Alliance.getAlliance", {{"aid", aid + 1000}})["code"], 13984);
}

// Rank is the number alv, with 5 for the leader. A command on another member needs a rank above
// his, and a promotion may not lift him to the rank of the one who gives it.
TEST(Alliance, OfficersActOnlyOnRanksBelowTheirOwnAndEachMemberHearsOfIt) {
    TwoLords lords;
    const std::int64_t aid = lords.found();
    const Json uid{{"uid", lords.secondUid}};

    EXPECT_EQ(lords.first.ask("Alliance.promotion", uid),
              (Json{{"_method", "Alliance.promotion"}, {"uid", lords.secondUid}, {"alv", 2}}));
    EXPECT_EQ(lords.second.await("Alliance.bePromotion"), (Json{{"_method", "Alliance.bePromotion"}, {"alv", 2}}));
    EXPECT_EQ(lords.first.ask("Alliance.promotion", uid)["alv"], 3);
    EXPECT_EQ(lords.first.ask("Alliance.promotion", uid)["alv"], 4);
    // The member stands at 4, and one step more would make him the leader's equal, so the
    // promotion is refused.
    EXPECT_EQ(lords.first.ask("Alliance.promotion", uid)["code"], 13983);
    EXPECT_EQ(lords.first.ask("Alliance.demotion", uid)["alv"], 3);
    EXPECT_EQ(lords.second.await("Alliance.beDemotion")["alv"], 3);
    // A member of rank 3 against the leader of rank 5. The leader's attempt on himself, below, is
    // refused with a different code.
    EXPECT_EQ(lords.second.ask("Alliance.kick", {{"uid", lords.firstUid}})["code"], 13983);
    EXPECT_EQ(lords.first.ask("Alliance.kick", {{"uid", lords.firstUid}})["code"], 13971);

    const Json handedOver = lords.first.ask("Alliance.assign", uid);
    // The order of the list counts in the comparison: the new leader comes first with 5, then the
    // old one, who drops to 4.
    EXPECT_EQ(handedOver["users"], Json::parse(fmt::format(R"([{{"uid":{},"alv":5}},{{"uid":{},"alv":4}}])",
                                                           lords.secondUid, lords.firstUid)));
    EXPECT_EQ(lords.first.ask("Alliance.getAlliance", {{"aid", aid}})["alliance"]["leader_nick"],
              lords.secondUser["nick"]);

    // The same command was refused before the leadership changed hands. That it passes now shows
    // the ranks are read afresh; alv 0 stands for a lord outside the alliance.
    EXPECT_EQ(lords.second.ask("Alliance.kick", {{"uid", lords.firstUid}}),
              (Json{{"_method", "Alliance.kick"}, {"uid", lords.firstUid}, {"alv", 0}}));
    EXPECT_EQ(lords.first.await("Alliance.beKick"), (Json{{"_method", "Alliance.beKick"}}));
    EXPECT_EQ(lords.first.ask("Alliance.getAlliance", {{"aid", aid}})["alliance"]["member_num"], 1);
    // The link is still logged in, but its lord has no alliance any more, so alliance chat is
    // closed to him.
    EXPECT_EQ(lords.first.ask("Chat.sendToAlliance", {{"content", R"({"content":"Still here?"})"}})["code"], 13968);
}

TEST(Alliance, AnInvitationIsAMailInTheInviteesAllianceFolder) {
    TwoLords lords;
    const Json created = lords.first.ask("Alliance.createAlliance", {{"name", "Tidebreakers"}, {"notice", ""}});
    const std::int64_t aid = created["alliance"]["aid"];

    const Json free = lords.first.ask("User.getNoAlliance")["users"];
    // Fatal, because Json does not check the index when a constant list is read, and free[0] of an
    // empty list would be undefined.
    ASSERT_FALSE(free.empty());
    EXPECT_EQ(free[0], (Json{{"uid", lords.secondUid},
                             {"nick", lords.secondUser["nick"]},
                             {"power", lords.secondUser["power"]},
                             {"head", lords.secondUser["head"]}}));

    EXPECT_EQ(lords.first.ask("Mail.allianceInvite", {{"uid", lords.secondUid}}),
              Json::parse(R"({"_method":"Mail.allianceInvite"})"));
    const Json mail = lords.second.await("Mail.getMail")["mail"];
    EXPECT_EQ(mail["type"], 2);
    EXPECT_EQ(mail["sub_type"], 201);
    // The content is JSON in a string, so it needs a parse of its own before it can be compared.
    // The detail below carries the same text.
    EXPECT_EQ(Json::parse(mail["content"].get<std::string>()), (Json{{"aid", aid}}));
    const Json detail = lords.second.ask("Mail.getDetail", {{"id", mail["id"]}})["mail"];
    EXPECT_EQ(Json::parse(detail["content"].get<std::string>()), (Json{{"aid", aid}}));

    // Asked twice, he finds one invitation; a member of the alliance cannot be invited to another.
    (void)lords.first.ask("Mail.allianceInvite", {{"uid", lords.secondUid}});
    EXPECT_EQ(lords.second.ask("Mail.getByType", {{"type", 2}})["mails"].size(), 1U);
    EXPECT_EQ(lords.second.ask("Alliance.apply", {{"aid", aid}})["added"], true);
    EXPECT_EQ(lords.first.ask("Mail.allianceInvite", {{"uid", lords.secondUid}})["code"], 13986);
    // Both lords are members now, so the invitee's membership alone would give 13986. The answer
    // 13983 shows that the sender's rank is checked first.
    EXPECT_EQ(lords.second.ask("Mail.allianceInvite", {{"uid", lords.firstUid}})["code"], 13983);
}

TEST(Alliance, DismissalLeavesEveryMemberWithoutAnAlliance) {
    TwoLords lords;
    const std::int64_t aid = lords.found();
    EXPECT_EQ(lords.second.ask("Alliance.dismiss")["code"], 13983);
    // Leaving is open to a member, and he may join again at once. The second entry matters: it
    // gives the dismissal below a member besides the leader.
    EXPECT_EQ(lords.second.ask("Alliance.leave"), Json::parse(R"({"_method":"Alliance.leave"})"));
    EXPECT_EQ(lords.second.ask("Alliance.apply", {{"aid", aid}})["added"], true);

    EXPECT_EQ(lords.first.ask("Alliance.dismiss"), Json::parse(R"({"_method":"Alliance.dismiss"})"));
    // A dismissal reaches the other members as the same push as a kick, so a client needs no
    // separate case for it.
    EXPECT_EQ(lords.second.await("Alliance.beKick"), (Json{{"_method", "Alliance.beKick"}}));
    EXPECT_EQ(lords.first.ask("Alliance.getMembers", {{"aid", aid}})["code"], 13984);
    // Logging in again on the open link brings the lord's present state rather than the one from
    // his first login.
    const Json login = lords.second.ask("User.login")["user"];
    EXPECT_EQ(login["aid"], 0);
    EXPECT_EQ(login["alv"], 0);
}

} // namespace
} // namespace vz::test

namespace vz::test {
namespace {

// Sets up its own server and links instead of using TwoLords, which keeps the user part of the
// login answers but not the castles needed here.
TEST(Alliance, ItsCoordinatesAreTheCastlesOfEveryMemberAndNeedAnAlliance) {
    ServerUnderTest server;
    GameClient first{server.gamePort()};
    GameClient second{server.gamePort()};
    const std::int64_t firstUid = server.newLord("device-a");
    const std::int64_t secondUid = server.newLord("device-b");
    const Json firstCastle = first.logIn(firstUid)["castle"];
    const Json secondCastle = second.logIn(secondUid)["castle"];
    EXPECT_EQ(first.ask("Alliance.getCoordinates")["code"], 13968);

    const std::int64_t aid =
        first.ask("Alliance.createAlliance", {{"name", "Tidebreakers"}, {"notice", ""}})["alliance"]["aid"];
    ASSERT_EQ(second.ask("Alliance.apply", {{"aid", aid}})["added"], true);
    // The second lord asks and is listed too, after the founder. The expected positions come from
    // the login answers, so the test does not depend on where the server placed the castles.
    EXPECT_EQ(second.ask("Alliance.getCoordinates"),
              Json::parse(R"({"_method": "Alliance.getCoordinates", "coordinates": [)"
                          R"({"uid": )" +
                          std::to_string(firstUid) + R"(, "x": )" + firstCastle["x"].dump() + R"(, "y": )" +
                          firstCastle["y"].dump() + R"(}, {"uid": )" + std::to_string(secondUid) + R"(, "x": )" +
                          secondCastle["x"].dump() + R"(, "y": )" + secondCastle["y"].dump() + "}]}"));
}

} // namespace
} // namespace vz::test
