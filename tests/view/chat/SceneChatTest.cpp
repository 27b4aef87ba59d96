/*
 * Checks the chat screen and the horn banner without a server: lines and unread counts are put
 * straight into the client's stores, a SceneChat is opened over them, and its rows are read back
 * as words. The order matters, as the screen takes the fetched lines and the unread count when it
 * opens, while lines added later join the open list. The horn tests build on the same fixture and
 * push records into the queue kept by the chat store, which outlives any one screen.
 */
#include "view/chat/SceneChat.h"

#include "ChatRowsFor.h"
#include "Pilot.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "view/chat/ChatRows.h"
#include "view/chat/PopupHorn.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Lines from this uid show on the right; the tests use uid 9 for somebody else, whose lines show
// on the left.
constexpr std::int64_t OWN_UID = 7;

/// A client that never logs in, its stores filled by hand, with a chat screen over them.
struct SceneChatTest : testing::Test {
    SceneChatTest() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        client = makeClient(log, {{Platform::linux, "127.0.0.1:9", "127.0.0.1:9"}, folder / "data", {640, 960}},
                            nullptr, error);
        if (!client) throw std::runtime_error(error);
        pilot.emplace(client->engine(), Pilot::Hooks{});
        // Stands in for a login: with this record the screen can tell the player's own lines from
        // the others.
        client->stores().user().setData(UserRecord{.uid = OWN_UID, .nick = "Ola", .head = 2});
    }

    // Lines made without a time all carry the same one, which is why a fetched group of them has a
    // single time row.
    static ChatMessage line(std::int64_t uid, std::string text, std::int64_t time = 1'700'000'000) {
        ChatMessage message;
        message.uid = uid;
        message.time = time;
        message.nick = "Bo";
        message.content = std::move(text);
        return message;
    }

    // The texts are "1" to count, oldest first, so a row's text tells its place in the group. A
    // count of 0 gives an empty group.
    static std::vector<ChatMessage> lines(int count) {
        std::vector<ChatMessage> made;
        for (int number = 1; number <= count; ++number) made.push_back(line(9, std::to_string(number)));
        return made;
    }

    // Replaces the running scene instead of stacking one on it, so a test can open screens in a
    // loop. A reference from an earlier call should not be used after the next one.
    SceneChat& open(ChatRoom room) {
        auto& scene = client->director().replace(std::make_unique<SceneChat>(*client, room));
        pilot->wait(Pilot::FRAME);
        return scene;
    }

    ListView& list(ChatRoom room = ChatRoom::world) {
        Scene* scene = client->director().runningScene();
        return dynamic_cast<ListView&>(*scene->find(room == ChatRoom::world ? "list_chatWorld" : "list_chatTuan"));
    }

    std::string refreshText() { return dynamic_cast<TextBox&>(*list().find("txt_refresh")).text(); }

    void TearDown() override { EXPECT_EQ(log.errors(), std::vector<std::string>{}); }

    ScratchFolder folder;
    Log log;
    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
};

TEST_F(SceneChatTest, TheFetchedGroupShowsBelowOneTimeRowAndSaysNoEarlierLinesAreHeld) {
    client->stores().chat().setWorldChatData(ChatChannel::FETCHED, lines(2));
    open(ChatRoom::world);
    EXPECT_THAT(chatRowsOf(list()), ElementsAre("refresh", "time", "left:1", "left:2"));
    EXPECT_EQ(refreshText(), client->texts()[Text::chatNoEarlier]);
}

TEST_F(SceneChatTest, TheDividerStandsDirectlyAboveTheFirstUnreadLineShown) {
    struct Case {
        int lines;
        std::optional<int> unread;
        std::optional<std::size_t> divider;
    };
    for (const Case& c : {Case{20, 12, 10}, Case{20, 9, {}}, Case{5, 30, 2}, Case{20, {}, {}}, Case{0, 15, {}}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.unread.value_or(-1) << " unread");
        client->stores().chat().setWorldChatData(ChatChannel::FETCHED, lines(c.lines));
        // Set after the lines, so the case's count stands whatever storing the lines did to it.
        client->stores().chat().world().unread = c.unread;
        open(ChatRoom::world);
        const std::vector<std::string> rows = chatRowsOf(list());
        const auto split = std::ranges::find(rows, "split");
        if (c.divider) {
            ASSERT_NE(split, rows.end());
            EXPECT_EQ(std::size_t(split - rows.begin()), *c.divider);
            EXPECT_EQ(rows[*c.divider + 1], "left:" + std::to_string(c.lines - std::min(c.lines, *c.unread) + 1));
        } else {
            EXPECT_EQ(split, rows.end());
        }
        // Opening the screen leaves the count at 0 in each case, including the one where it was
        // unset.
        EXPECT_EQ(client->stores().chat().world().unread, 0);
    }
}

TEST_F(SceneChatTest, LiveLinesJoinTheBottomAndAreNotCountedUnreadWhileShown) {
    open(ChatRoom::alliance);
    client->stores().chat().addAllianceChat(line(OWN_UID, "mine"));
    // Goes to the room that is not on screen: it must stay out of the alliance list and be the one
    // line counted as unread.
    client->stores().chat().addWorldChat(line(9, "elsewhere"));
    client->stores().chat().addAllianceChat(line(9, "theirs"));
    pilot->wait(Pilot::FRAME);
    EXPECT_THAT(chatRowsOf(list(ChatRoom::alliance)), ElementsAre("refresh", "right:mine", "left:theirs"));
    EXPECT_EQ(client->stores().chat().alliance().unread, 0);
    EXPECT_EQ(client->stores().chat().world().unread, 1);
}

TEST_F(SceneChatTest, AStrangeLineStaysWithinItsRow) {
    ChatMessage strange = line(9, std::string(60'000, 'w'));
    strange.nick.reset();
    strange.head = 999;
    ChatMessage broken = line(9, "\xff\xfe line\nwith <b>markup</b> and %s %n {}");
    broken.nick = "";
    client->stores().chat().setWorldChatData(ChatChannel::FETCHED, std::vector{strange, broken});
    open(ChatRoom::world);

    // Rows 0 and 1 are the refresh and time rows, so the two lines are at 2 and 3.
    for (std::size_t index : {2U, 3U}) {
        Node& row = *list().item(index);
        EXPECT_LE(row.contentSize().width, chatRows::ROW_WIDTH);
        auto& text = dynamic_cast<TextBox&>(*row.find("txt_content"));
        EXPECT_LE(text.contentSize().width, chatRows::MOST_TEXT_WIDTH);
        EXPECT_EQ(dynamic_cast<TextBox&>(*row.find("txt_userName")).text(), "");
        EXPECT_EQ(dynamic_cast<ImageView&>(*row.find("img_userIcon")).picture(), "lords/out_1.png");
    }
    // The text is cut to the limit. size() counts bytes, which equals characters here because each
    // w is one byte.
    EXPECT_EQ(dynamic_cast<TextBox&>(*list().item(2)->find("txt_content")).text().size(), chatRows::MAX_CHARACTERS);
}

TEST_F(SceneChatTest, TheTabsReplaceTheScreenAndBackLeavesIt) {
    open(ChatRoom::world);
    ASSERT_TRUE(pilot->tap("btn_chatTuan"));
    pilot->wait(Pilot::FRAME);
    auto* alliance = dynamic_cast<SceneChat*>(client->director().runningScene());
    ASSERT_NE(alliance, nullptr);
    EXPECT_EQ(alliance->room(), ChatRoom::alliance);
    // Still one scene deep: a tab swaps the screen for another, so back does not walk through the
    // tabs visited.
    EXPECT_EQ(client->director().depth(), 1U);

    ASSERT_TRUE(pilot->tap("btn_chatWorld"));
    pilot->wait(Pilot::FRAME);
    auto* world = dynamic_cast<SceneChat*>(client->director().runningScene());
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->room(), ChatRoom::world);
    // A newly opened screen starts with the horn off; the tap below switches it on.
    EXPECT_FALSE(world->hornOn());
    ASSERT_TRUE(pilot->tap("btn_laba"));
    EXPECT_TRUE(world->hornOn());

    ASSERT_TRUE(pilot->tap("node_header/btn_back"));
    pilot->wait(Pilot::FRAME);
    // The chat screen was the only scene, so leaving it empties the director.
    EXPECT_EQ(client->director().depth(), 0U);
}

struct HornTest : SceneChatTest {
    static ChatContent record(std::string text, std::optional<int> type = {}) {
        ChatContent made;
        made.content = std::move(text);
        made.type = type;
        return made;
    }
    void push(const ChatContent& made) {
        PopupHorn::push(client->stores().chat().hornQueue(), client->layouts(), client->director(), made);
    }
    Node* banner() { return client->director().runningScene()->find(PopupHorn::NAME); }
    // Needs a banner on the running scene; call it only after banner() has been found non-null.
    std::string shown() { return dynamic_cast<TextBox&>(*banner()->find("txt_horn")).text(); }

    // Can be bound here because the base fixture, which makes the client, is built before this
    // member.
    PopupHorn::Queue& queue = client->stores().chat().hornQueue();
};

TEST_F(HornTest, AnAnnouncementCrossesFiveTimesOnOneBannerWhichThenCloses) {
    open(ChatRoom::world);
    push(record("Storm\nahead", PopupHorn::ANNOUNCEMENT_TYPE));
    push(record("a lord's line"));
    ASSERT_NE(banner(), nullptr);
    // The line break in the record becomes a space on the banner.
    EXPECT_EQ(shown(), "Storm ahead");
    // The announcement is queued five times and the banner takes one at once, leaving 4; the
    // lord's line makes 5.
    EXPECT_EQ(queue.size(), 5U);
    EXPECT_EQ(std::ranges::count_if(client->director().runningScene()->children(),
                                    [](const auto& child) { return child->name() == PopupHorn::NAME; }),
              1);

    // The queue gives up one record at each crossing; the last one shown is the line queued after the five.
    std::string last;
    // At most 400 steps of 0.5 s, or 200 s of game time, so a banner that never closes ends the
    // loop and fails the check below. The text is read before each step, so last keeps what the
    // banner showed before it went.
    for (int step = 0; step < 400 && banner(); ++step) {
        last = shown();
        pilot->wait(0.5);
    }
    EXPECT_EQ(banner(), nullptr);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(last, "a lord's line");
}

TEST_F(HornTest, TheBannerGoesWithItsScreenAndTheNextOneShowsWhatIsLeft) {
    open(ChatRoom::world);
    push(record("Storm ahead", PopupHorn::ANNOUNCEMENT_TYPE));
    EXPECT_EQ(queue.size(), 4U);
    open(ChatRoom::alliance);
    EXPECT_EQ(banner(), nullptr);
    // The queue belongs to the store and not to the banner, so the four crossings left survive the
    // change of screen.
    EXPECT_EQ(queue.size(), 4U);

    open(ChatRoom::world);
    // Opening a screen does not bring the banner back by itself; the next push does.
    EXPECT_EQ(banner(), nullptr);
    push(record("a lord's line"));
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(shown(), "Storm ahead");
    // Four were left, the push makes 5 and the new banner takes the oldest, so 4 remain with the
    // lord's line last.
    EXPECT_EQ(queue.size(), 4U);
    EXPECT_EQ(queue.back().content, "a lord's line");
}

} // namespace
} // namespace vz::test
