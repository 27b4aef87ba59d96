/*
 * Exercises letters from arrival to deletion, and invitations that act through them. Letters sit
 * in folders by type; a client pages through a folder, then reads, claims or deletes by letter id.
 * Claiming a reward and answering an invitation each work once, and a repeat gets an error code.
 * Alliance invitations reach the invitee as pushed letters, so those tests need two links logged
 * in at once.
 */
#include "Peer.h"

namespace vz::test {
namespace {

TEST(Mail, TheWelcomeLetterIsReadClaimedOnceAndDeleted) {
    ServerUnderTest server;
    GameClient client(server.gamePort());
    (void)client.logIn(server.newLord("device-a"));

    const Json page = client.ask("Mail.getByType", {{"type", 4}});
    ASSERT_EQ(page["mails"].size(), 1U);
    const Json& letter = page["mails"][0];
    const std::int64_t id = letter["id"];
    // Until it is claimed, reward_status is 1; read_status 0 is what makes the letter count as
    // unread.
    EXPECT_EQ(letter["sub_type"], 400);
    EXPECT_EQ(letter["read_status"], 0);
    EXPECT_EQ(letter["reward_status"], 1);
    EXPECT_TRUE(letter["title"].get<std::string>().starts_with("Welcome to the sea"));

    // The reward travels as JSON text inside the JSON reply, so it has to be parsed a second time.
    // Mail.getReward below sends the same list as a plain array.
    EXPECT_EQ(Json::parse(client.ask("Mail.getDetail", {{"id", id}})["mail"]["reward"].get<std::string>()),
              Json::parse(R"([{"gid":"gold","num":500},{"gid":2003,"num":2}])"));
    EXPECT_EQ(client.ask("Mail.getReward", {{"id", id}}),
              Json::parse(R"({"_method":"Mail.getReward","reward":[{"gid":"gold","num":500},{"gid":2003,"num":2}]})"));
    EXPECT_EQ(client.ask("Mail.getReward", {{"id", id}})["code"], 13970);
    const Json login = client.ask("User.login");
    EXPECT_EQ(login["user"]["gold"], 5500);
    // The two goods join the existing stack of 2003, giving one entry of 4; a separate second
    // entry would not match.
    EXPECT_EQ(std::ranges::count(login["bag"], Json{{"gid", 2003}, {"num", 4}}), 1);
    EXPECT_EQ(client.ask("Mail.getUnread")["mails"], Json::array()) << "claiming reads the letter";

    EXPECT_EQ(client.ask("Mail.deleteOne", {{"id", id}}), (Json{{"_method", "Mail.deleteOne"}, {"id", id}}));
    // A deleted letter is answered with 13969, unlike a reward already claimed, which gives 13970.
    EXPECT_EQ(client.ask("Mail.getDetail", {{"id", id}})["code"], 13969);
    EXPECT_EQ(client.ask("Mail.getByType", {{"type", 8}})["code"], 13960);
}

TEST(Mail, AFolderComesInPagesOfTenNewestFirst) {
    ServerUnderTest server;
    const std::int64_t uid = server.newLord("device-a");
    // The letters go straight into the lord's record. With the welcome letter the folder holds 25,
    // and rising ids and times make 5023 the newest.
    server.server().withGame([&](Game& game) {
        Lord& lord = game.state().lord(uid);
        for (int i = 0; i < 24; ++i) {
            lord.mails.push_back(
                {.id = 5000 + i, .type = 4, .sub_type = 400, .title = {.text = "notice"}, .time = server.now() + i});
        }
    });
    GameClient client(server.gamePort());
    (void)client.logIn(uid);

    std::vector<std::int64_t> ids;
    std::vector<std::size_t> pages;
    Json ask{{"type", 4}};
    // The id of the last letter seen serves as the cursor for the next page, and the first request
    // has none. Pages of 10, 10 and 5 exhaust the folder, and the fourth request shows that the
    // end is an empty page and not an error.
    for (int page = 0; page < 4; ++page) {
        const Json mails = client.ask("Mail.getByType", ask)["mails"];
        pages.push_back(mails.size());
        for (const Json& mail : mails) ids.push_back(mail["id"]);
        if (!mails.empty()) ask["id"] = mails.back()["id"];
    }
    EXPECT_EQ(pages, (std::vector<std::size_t>{10, 10, 5, 0}));
    EXPECT_EQ(ids.front(), 5023);
    // Order is checked across page borders too, so an overlap or jump back between pages that
    // breaks the descent fails here.
    EXPECT_TRUE(std::ranges::is_sorted(ids, std::greater<>()));

    (void)client.ask("Mail.markReadByType", {{"type", 4}});
    EXPECT_EQ(client.ask("Mail.getUnread")["mails"], Json::array());
    (void)client.ask("Mail.deleteByType", {{"type", 4}});
    EXPECT_EQ(client.ask("Mail.getByType", {{"type", 4}})["mails"], Json::array());
}

TEST(Mail, AnInvitationIsTurnedDownOrAcceptedOnce) {
    ServerUnderTest server;
    GameClient leader(server.gamePort());
    GameClient invitee(server.gamePort());
    (void)leader.logIn(server.newLord("device-a"));
    const std::int64_t inviteeUid = server.newLord("device-b");
    (void)invitee.logIn(inviteeUid);
    const std::int64_t aid =
        leader.ask("Alliance.createAlliance", {{"name", "Tidebreakers"}, {"notice", ""}})["alliance"]["aid"];
    // Sends an invitation from the leader and waits for the letter pushed to the invitee, whose id
    // the answer needs. The alliance must exist first.
    const auto invite = [&] {
        (void)leader.ask("Mail.allianceInvite", {{"uid", inviteeUid}});
        return invitee.await("Mail.getMail")["mail"]["id"].get<std::int64_t>();
    };

    const std::int64_t first = invite();
    EXPECT_EQ(invitee.ask("Mail.rejectAllianceInvite", {{"id", first}}),
              (Json{{"_method", "Mail.rejectAllianceInvite"}, {"id", first}}));
    EXPECT_EQ(invitee.ask("Mail.rejectAllianceInvite", {{"id", first}})["code"], 13969);
    // The founder is still the only member, so turning down joined nobody.
    EXPECT_EQ(invitee.ask("Alliance.getAlliance", {{"aid", aid}})["alliance"]["member_num"], 1);

    const std::int64_t second = invite();
    // The invitee's own welcome letter is a real letter of the wrong kind, and it gets the same
    // code as one that is gone.
    const std::int64_t welcome = invitee.ask("Mail.getByType", {{"type", 4}})["mails"][0]["id"];
    EXPECT_EQ(invitee.ask("Mail.acceptAllianceInvite", {{"id", welcome}})["code"], 13969)
        << "a letter that is no invitation joins nothing";
    EXPECT_EQ(invitee.ask("Mail.acceptAllianceInvite", {{"id", second}}),
              (Json{{"_method", "Mail.acceptAllianceInvite"}, {"aid", aid}, {"id", second}}));
    EXPECT_EQ(invitee.ask("User.login")["user"]["aid"], aid);
    EXPECT_EQ(invitee.ask("Alliance.getAlliance", {{"aid", aid}})["alliance"]["member_num"], 2);
    // Folder 2 is empty because an answered invitation is removed, whether it was turned down or
    // accepted.
    EXPECT_EQ(invitee.ask("Mail.getByType", {{"type", 2}})["mails"], Json::array());
}

} // namespace
} // namespace vz::test
