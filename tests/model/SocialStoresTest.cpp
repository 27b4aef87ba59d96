/*
 * Checks the stores around other players: alliance members, allies, chat and mail. Members and
 * allies are tried on stores built by hand. The chat tests log in and push lines through the
 * listener, then look at how lines are held in numbered groups and which groups are asked of the
 * server. The mail tests work on the mail store without a login and look at order, duplicates,
 * paging and unread counts.
 */
#include "StoreFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// Group sizes in group order, so index 0 is rank 5 and index 4 is rank 1.
std::vector<std::size_t> sizes(const UnionMemberProxy::Groups& groups) {
    std::vector<std::size_t> found;
    for (const auto& group : groups) found.push_back(group.size());
    return found;
}

TEST(Members, AreGroupedByRankWithASixthGroupForOfficers) {
    const std::vector<AllianceMember> list{{1, "a", 0, 0, 5}, {2, "b", 0, 0, 1}, {3, "c", 0, 0, 1}, {4, "d", 0, 0, 3}};
    UnionMemberProxy members;
    members.setData(list, 4);
    EXPECT_THAT(sizes(*members.getData()), ElementsAre(1, 0, 1, 0, 2));
    EXPECT_THAT((*members.getData())[4], ElementsAre(Field(&AllianceMember::uid, 2), Field(&AllianceMember::uid, 3)));

    std::vector<AllianceMember> withOfficer = list;
    // Uid 4 is also the player given to setData, and at rank 4 he gets a sixth group, empty at
    // first. With the same list and rank 3 there were five.
    withOfficer[3].alv = 4;
    members.setData(withOfficer, 4);
    EXPECT_THAT(sizes(*members.getData()), ElementsAre(1, 1, 0, 0, 2, 0));

    AllianceMember promoted = *members.getMemberByUid(2);
    promoted.alv = 3;
    // Takes the rank he leaves, the rank he joins and the entry with its new rank already in it. A
    // target of 0, as in the next call, takes the member out of the list.
    members.updateUnionLevel(1, 3, promoted);
    members.updateUnionLevel(1, 0, *members.getMemberByUid(3));
    EXPECT_THAT(sizes(*members.getData()), ElementsAre(1, 1, 1, 0, 0, 0));

    // Settles anew how many groups there are: six while uid 4 has rank 4, and five after he is put
    // down to rank 3 below.
    members.unionTransfer(4);
    EXPECT_THAT(*members.getData(), SizeIs(6));
    AllianceMember demoted = *members.getMemberByUid(4);
    demoted.alv = 3;
    members.updateUnionLevel(4, 3, demoted);
    members.unionTransfer(4);
    EXPECT_THAT(*members.getData(), SizeIs(5));
}

TEST(Allies, AreNoneWithoutAMemberList) {
    AllianceProxy alliance;
    // Uid 0 stands for nobody and must not match an empty list.
    EXPECT_FALSE(alliance.isAlly(0));
    alliance.setMembers(std::vector<std::int64_t>{7});
    EXPECT_TRUE(alliance.isAlly(7));
    // The 7 is known as a member's uid, which must not be mistaken for an alliance id.
    EXPECT_EQ(alliance.getAllianceInfoByAid(7), nullptr);
    alliance.removeAlly(7);
    EXPECT_FALSE(alliance.isAlly(7));
}

TEST(Allies, AnInvitedLordLeavesTheListByUidHoweverOftenTheAnswerComes) {
    AllianceProxy alliance;
    alliance.setInviteMember({{1, "a", 0, 0}, {2, "b", 0, 0}, {3, "c", 0, 0}});
    alliance.removeInviteMember(2);
    // The repeated answer finds no uid 2 and does nothing. Removal by position would take out uid
    // 3 here.
    alliance.removeInviteMember(2);
    EXPECT_THAT(alliance.getInviteMember(),
                ElementsAre(Field(&InviteCandidate::uid, 1), Field(&InviteCandidate::uid, 3)));
}

TEST(Members, OnlyTheLeadersGroupIsOpenAtFirstAndAFoldStays) {
    UnionMemberProxy members;
    EXPECT_TRUE(members.isOpen(1));
    EXPECT_FALSE(members.isOpen(2));
    members.flip(1);
    members.flip(2);
    // A new member list must not reset the folds, or the groups would jump back whenever the list
    // is loaded.
    members.setData(std::vector<AllianceMember>{{1, "a", 0, 0, 5}}, 1);
    EXPECT_FALSE(members.isOpen(1));
    EXPECT_TRUE(members.isOpen(2));
}

class Chat : public StoreTest {
protected:
    void SetUp() override { login(); }

    // The doubled braces become single ones in fmt, and {0} is used twice, so the time and the
    // text of a line carry the same number.
    static std::string line(int n) {
        return fmt::format(R"({{"_method": "Chat.sendToWorld", "uid": 9, "time": {0},
            "content": "{{\"nick\": \"Ola\", \"content\": \"line {0}\"}}"}})",
                           n);
    }

    std::vector<std::pair<int, std::size_t>> calls;
    // Keeps the number of lines and not the span, which only points into lines it does not own.
    ChatProxy::GroupCallback callback = [this](int group, std::span<const ChatMessage> lines) {
        calls.emplace_back(group, lines.size());
    };
};

TEST_F(Chat, ALineAfterTwentyOpensTheNextGroup) {
    auto& announced = record<WorldChatAdded>();
    for (int n = 1; n <= 21; ++n) push(line(n));
    // Twenty lines fill the first group, -1, and the 21st opens group 0. The count of 1 is that of
    // the newest group, not of the channel.
    EXPECT_EQ(stores.chat().world().currentGroup(), 0);
    EXPECT_EQ(stores.chat().getWorldChatCount(), 1U);
    EXPECT_EQ(stores.chat().world().group(0)->front().content, "line 21");
    EXPECT_THAT(announced, SizeIs(21));
    EXPECT_EQ(stores.chat().world().unread, 21);

    // While the channel is on screen a new line no longer raises the unread count, but the old
    // count is not cleared by this flag either.
    stores.chat().world().shown = true;
    push(line(22));
    EXPECT_EQ(stores.chat().world().unread, 21);
}

TEST_F(Chat, GroupsAreGivenWhenHeldAndAskedForOtherwise) {
    // Group -1 is there after the login even though it is empty, so it is answered at once and
    // nothing is sent.
    stores.chat().getWorldChatByGroup(-1, callback);
    EXPECT_THAT(calls, ElementsAre(std::pair{-1, 0U}, std::pair{-1, 0U}));
    EXPECT_THAT(requests.sent, IsEmpty());

    calls.clear();
    // Group -2 is not held: the callback gets no lines and the server is asked. For the alliance
    // group 0 below only the request goes out.
    stores.chat().getWorldChatByGroup(-2, callback);
    stores.chat().getAllianceChatByGroup(0, callback);
    EXPECT_THAT(calls, ElementsAre(std::pair{-2, 0U}));
    EXPECT_THAT(requests.sent, ElementsAre("Chat.getWorldChats", "Chat.getAllianceChats"));
}

TEST_F(Chat, AHistoryReplacesTheGroupsOfItsChannel) {
    std::string chats;
    for (int n = 0; n < 25; ++n)
        chats += fmt::format(R"({}{{"uid": 1, "time": {}, "content": "{{}}"}})", n ? "," : "", n);
    // This line must vanish with the history that follows, so the count is 25 and not 26.
    push(line(1));
    push(fmt::format(R"({{"_method": "Chat.getWorldChats", "chats": [{}]}})", chats));
    EXPECT_EQ(stores.chat().getWorldChatCount(), 25U);
    // The history went in as one group, beyond the usual twenty, so this line finds it full and
    // opens group 0.
    push(line(2));
    EXPECT_EQ(stores.chat().world().currentGroup(), 0);

    push(R"({"_method": "Chat.sendToAlliance", "uid": 3, "time": 1, "content": "{\"content\": \"ally\"}"})");
    EXPECT_EQ(stores.chat().getLastContent().content, "ally");
    // An empty history has no last line to offer, so the one shown before stays.
    push(R"({"_method": "Chat.getAllianceChats", "chats": []})");
    EXPECT_EQ(stores.chat().getLastContent().content, "ally");
}

TEST_F(Chat, ALineWhoseTextIsNoObjectIsDropped) {
    // A plain word, a broken array and an object whose content is a number. The last has its
    // quotes escaped here because fmt puts the text in unchanged, and they must survive inside a
    // JSON string.
    for (const char* content : {"ahoy", "[1, 2", "{\\\"content\\\": 5}"}) {
        const std::string json =
            fmt::format(R"({{"_method": "Chat.sendToWorld", "uid": 9, "time": 1, "content": "{}"}})", content);
        // Decoding and applying are called by hand, so a message that the table does not decode is
        // simply passed over.
        if (const std::optional<Incoming> message = table.decode(json, log)) listener.apply(*message);
    }
    push(line(1));
    // An object whose parts are of the wrong kind is kept, with those parts empty.
    EXPECT_EQ(stores.chat().getWorldChatCount(), 2U);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Chat, BeforeAnyLineTheChatBarWelcomes) {
    const ChatMessage welcome = stores.chat().getLastContent();
    // The welcome comes from the text table and has no nick, by which it differs from the lines
    // players send in these tests.
    EXPECT_EQ(welcome.content, rules.texts[Text::chatWelcome]);
    EXPECT_EQ(welcome.nick, std::nullopt);
}

MailRecord mail(std::int64_t id, int type, std::int64_t time) {
    MailRecord record;
    record.id = id;
    record.type = type;
    record.time = time;
    return record;
}

// Does not log in: the folders can be used on their own.
class Mail : public StoreTest {};

TEST_F(Mail, FoldersHoldEachMailOnceNewestFirst) {
    EmailProxy& box = stores.mail();
    MailRecord pushed = mail(2, 1, 300);
    pushed.read_status = 1;
    box.receiveMail(pushed);
    // Mail 2 comes a second time, now unread. The copy already held wins, so a mail that was read
    // does not turn unread when its page is loaded.
    box.addPage(1, std::vector{mail(1, 1, 100), mail(2, 1, 300), mail(3, 1, 200)});
    EXPECT_THAT(box.getData(1),
                ElementsAre(Field(&MailRecord::id, 2), Field(&MailRecord::id, 3), Field(&MailRecord::id, 1)));
    EXPECT_EQ(box.getData(1)[0].read_status, 1);
    // There is no folder for type 8, and the mail is dropped without an error.
    box.addMail(8, mail(9, 8, 1));
    EXPECT_THAT(box.getData(8), IsEmpty());

    box.deleteOneMailById(1, 3);
    // An unknown id leaves the folder as it is; only mail 3 is gone, and the two left are marked
    // as read.
    box.deleteOneMailById(1, 42);
    box.makeReadByType(1);
    EXPECT_THAT(box.getData(1), ElementsAre(Field(&MailRecord::read_status, 1), Field(&MailRecord::read_status, 1)));
}

TEST_F(Mail, EachFolderKnowsWhetherOlderMailFollows) {
    EmailProxy& box = stores.mail();
    std::vector<MailRecord> full;
    for (int id = 1; id <= 10; ++id) full.push_back(mail(id, 2, id));
    // A page of ten is taken as a full one, with more to follow. Nine are a last page, and a
    // folder without a page yet says no.
    box.addPage(2, full);
    box.addPage(3, std::vector<MailRecord>(9, mail(50, 3, 1)));
    EXPECT_TRUE(box.haveMore(2));
    EXPECT_FALSE(box.haveMore(3));
    EXPECT_FALSE(box.haveMore(1));
}

TEST_F(Mail, UnreadCountsComeFromTheLastEntryOfTheirFolderAndResetTheBox) {
    EmailProxy& box = stores.mail();
    box.addMail(4, mail(1, 4, 1));
    box.setRequested(4);
    // Folder 3 comes twice and the later 5 replaces the 2; type 9 has no folder and is not
    // counted. The total is therefore 5, not 11.
    box.setData(std::vector<UnreadCount>{{3, 2}, {3, 5}, {9, 4}});
    EXPECT_EQ(box.getUnreadEmailNum(), 5);
    EXPECT_EQ(box.unread(1)->type, 0);
    // New counts also empty the folders and forget which were requested, so folder 4 has to be
    // fetched again.
    EXPECT_THAT(box.getData(4), IsEmpty());
    EXPECT_FALSE(box.hasRequested(4));
}

} // namespace
} // namespace vz::test
