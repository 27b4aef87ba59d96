/*
 * Runs the client's link over real sockets on loopback, and its HTTP call against a local gateway.
 * A peer object plays the game server: it reads the client's frames and writes answers back.
 * Scheduler time moves only when a test advances it, so a test sends, then polls, then checks.
 * Stores, screen listeners, toasts and alerts all write to one diary, and the order of its entries
 * shows who heard what first.
 */
#include "app/Request.h"
#include "protocol/Inflate.h"
#include "protocol/WorldMessages.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include <thread>

namespace vz {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The game server's end of the link, which the test speaks for.
class GameServerPeer {
public:
    [[nodiscard]] std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

    // Does not wait: with no client pending, the accept ends in an error code and the peer stays
    // closed. A peer that is already open is kept, so repeated calls do no harm.
    bool accept() {
        acceptor_.non_blocking(true);
        asio::error_code pending;
        if (!peer_.is_open()) acceptor_.accept(peer_, pending);
        return peer_.is_open();
    }

    /// The JSON of the next frame the client sent.
    nlohmann::json take() {
        // Two bytes of length come first, the high one leading: 1 and 44 make 1 * 256 + 44 = 300.
        // Both reads block until the bytes are there, so a test must have sent a command before it
        // takes one.
        std::array<unsigned char, 2> length{};
        asio::read(peer_, asio::buffer(length));
        std::string payload(length[0] << 8 | length[1], '\0');
        asio::read(peer_, asio::buffer(payload));
        return nlohmann::json::parse(payload);
    }

    [[nodiscard]] std::size_t waiting() { return peer_.available(); }
    void hangUp() { peer_.close(); }

    void sendRaw(std::string_view payload) {
        // The braces make a string of two characters, the length with its high byte first. Two
        // bytes hold at most 65535, so a payload must not be longer.
        std::string frame{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xFF)};
        asio::write(peer_, asio::buffer(frame.append(payload)));
    }
    // Answers travel compressed, whereas the client's own frames are plain JSON, which take parses
    // as it is.
    void send(std::string_view json) { sendRaw(deflate(json)); }

private:
    asio::io_context io_;
    // Port 0 lets the system pick a free one, which port then reports.
    tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    tcp::socket peer_{io_};
};

class RequestTest : public testing::Test {
protected:
    RequestTest() {
        // A listener gets a null command when the answer matches none that was sent; the diary
        // shows that as -1.
        connected = listenTo<ConnectLink>(events, [this](const ConnectLink::Answer& answer, const ConnectLink* asked) {
            diary.push_back(fmt::format("connected {} for {}", answer._connected, asked ? asked->_uid : -1));
        });
        objects = listenTo<GetWorldObjects>(events, [this](const auto& answer, const GetWorldObjects* asked) {
            diary.push_back(fmt::format("objects at {} for {}", answer.x, asked ? asked->x : -1));
        });
    }

    void link() {
        // The scheduler and the peer take turns, because the connection needs both sides to move.
        // The diary is emptied at the end so that "link up" does not appear in what a test
        // compares.
        request.connect("127.0.0.1", server.port(), [this] { diary.emplace_back("link up"); });
        for (int second = 0; second < 3 && !request.isConnected(); ++second) {
            scheduler.advance(1);
            server.accept();
        }
        ASSERT_TRUE(request.isConnected());
        diary.clear();
    }

    void poll() { scheduler.advance(SocketTCP::DEFAULT_POLL_INTERVAL); }

    // The order matters: request holds on to the objects above it, and the subscriptions, declared
    // last, are dropped while the event bus still exists.
    std::string lines;
    Log log{[this](Log::Level, std::string_view line) { lines += std::string(line) + "\n"; }};
    Scheduler scheduler{log};
    EventBus events{log};
    HttpClient http{log};
    TextTable texts{{{13300, "The connection to the server was lost."}}, log};
    std::vector<std::string> diary;
    std::int64_t serverTime = 0;
    Request request{log,
                    scheduler,
                    events,
                    http,
                    texts,
                    "http://127.0.0.1:1",
                    {[this](std::int64_t time) { serverTime = time; },
                     [this](const Incoming& message) { diary.push_back("stores hear " + message.method); },
                     [this](std::string_view text) { diary.push_back("toast " + std::string(text)); },
                     [this] { diary.emplace_back("link lost"); }, [this] { diary.emplace_back("cannot connect"); }}};
    GameServerPeer server;
    Subscription connected;
    Subscription objects;
};

TEST_F(RequestTest, AnswersReachTheStoresThenTheScreensWithTheCommandTheyAnswer) {
    link();
    request.send(ConnectLink{7});
    EXPECT_EQ(server.take(), nlohmann::json::parse(R"({"_method": "connect", "_uid": 7})"));
    // Two commands of one method are open at once, so the diary below proves that each answer
    // found its own.
    request.send(GetWorldObjects{100, 200});
    request.send(GetWorldObjects{300, 400});
    server.take();
    server.take();

    server.send(R"({"_method": "connect", "_systemTime": 1767000000, "_connected": true})");
    server.send(
        R"({"_method": "World.getObjects", "_systemTime": 1767000001, "x": 100, "y": 200, "range": 10, "objects": []})");
    server.send(
        R"({"_method": "World.getObjects", "_systemTime": 1767000002, "x": 300, "y": 400, "range": 10, "objects": []})");
    poll();
    EXPECT_THAT(diary, ElementsAre("stores hear connect", "connected true for 7", "stores hear World.getObjects",
                                   "objects at 100 for 100", "stores hear World.getObjects", "objects at 300 for 300"));
    EXPECT_EQ(serverTime, 1767000002);
}

TEST_F(RequestTest, AFailedAnswerIsAToastAndRetiresItsCommand) {
    link();
    // Each of the four failures has to use up one command, which leaves the fifth for the answer
    // that succeeds. A known code shows its text and an unknown one its number. Even code 0 counts
    // as a failure, and the stores hear of none of them.
    for (int x : {1, 2, 3, 4, 5}) request.send(GetWorldObjects{x, 0});
    for (const char* code : {"1002", "13300", "999999", "0"}) {
        server.send(fmt::format(R"({{"_method": "World.getObjects", "_systemTime": 1, "code": {}}})", code));
    }
    server.send(R"({"_method": "World.getObjects", "_systemTime": 1, "x": 5, "y": 0, "range": 10, "objects": []})");
    poll();
    EXPECT_THAT(diary, ElementsAre("toast no method: World.getObjects", "toast The connection to the server was lost.",
                                   "toast 999999", "toast 0", "stores hear World.getObjects", "objects at 5 for 5"));
}

TEST_F(RequestTest, PongsAndBadFramesNeitherReachAnyoneNorEndTheLink) {
    link();
    server.send(R"({"_method": "pong", "_systemTime": 1767000005})");
    server.sendRaw("not a zlib stream");
    // Well-formed JSON, but nested 65 deep.
    server.send(std::string(65, '[') + std::string(65, ']'));
    // The text "yes" stands where a boolean belongs, so neither the stores nor the screens may
    // hear this frame.
    server.send(R"({"_method": "connect", "_systemTime": 1767000006, "_connected": "yes"})");
    server.send(R"({"_method": "connect", "_systemTime": 1767000007, "_connected": true})");
    poll();
    EXPECT_EQ(serverTime, 1767000007);
    // No connect command was sent in this test, hence the -1.
    EXPECT_THAT(diary, ElementsAre("stores hear connect", "connected true for -1"));
    EXPECT_THAT(lines, Not(HasSubstr("pong")));
    EXPECT_TRUE(request.isConnected());
}

TEST_F(RequestTest, ALinkThatFallsSilentAfterACommandIsLost) {
    link();
    request.send(GetWorldObjects{1, 1});
    // After 49 polls the silence must still be tolerated. The loss may fall on either of the next
    // two, so rounding in the summed intervals does not matter.
    for (int tick = 0; tick < 49; ++tick) poll();
    EXPECT_TRUE(diary.empty());
    poll();
    poll();
    EXPECT_THAT(diary, ElementsAre("link lost"));
    EXPECT_FALSE(request.isConnected());
}

TEST_F(RequestTest, ConnectionAttemptsThatTimeOutShowTheirOwnAlert) {
    // The temporary peer is gone at the end of this statement, which leaves a port that was free a
    // moment ago and has no listener.
    const std::uint16_t nobody = std::make_unique<GameServerPeer>()->port();
    request.connect("127.0.0.1", nobody, {});
    for (int second = 0; second < 7; ++second) scheduler.advance(1);
    EXPECT_THAT(diary, ElementsAre("cannot connect"));
}

TEST_F(RequestTest, ClosingAndConnectingAgainKeepsOneHeartbeat) {
    link();
    request.close();
    // Without this the peer would still count as open, and accept would pass over the second
    // connection.
    server.hangUp();
    link();
    // Silence is no loss while no command waits for an answer. A heartbeat left over from the
    // first link would send a ping of its own, and its bytes would still be waiting after the
    // take.
    for (int tick = 0; tick < 300; ++tick) poll();
    EXPECT_EQ(server.take(), nlohmann::json::parse(R"({"_method": "ping"})"));
    EXPECT_EQ(server.waiting(), 0U);
    EXPECT_TRUE(diary.empty());
}

TEST(RequestForm, KeepsEveryValueInsideItsOwnField) {
    // Inside strings the characters &, + and % become JSON escapes, so form decoding leaves them
    // alone and the JSON parser restores them. The plus in 1e+5 lies outside a string and stays,
    // and the escaped quote in q does not end its string.
    EXPECT_EQ(Request::formSafe(R"({"nick":"a&b=c+d%e","n":1e+5,"q":"\"&"})"),
              R"({"nick":"a\u0026b=c\u002bd\u0025e","n":1e+5,"q":"\"\u0026"})");
    // The mask keeps the length: sixteen characters give sixteen stars, three give three.
    EXPECT_EQ(withSecretsMasked(R"({"pid":"9774d56d682e549c","pf":1,"key": "abc"})"),
              R"({"pid":"****************","pf":1,"key": "***"})");
}

TEST(RequestGateway, PostsTheFormAndHandsOnTheData) {
    httplib::Server gateway;
    std::string posted;
    gateway.Post("/vazeroz-2017/center/gateway.php", [&](const httplib::Request& asked, httplib::Response& answer) {
        posted = asked.body;
        answer.set_content(R"({"_method":"User.login","data":{"server":{"host":"127.0.0.1","port":"5000"},)"
                           R"("user":{"uid":9},"platform":[]}})",
                           "application/json");
    });
    const int port = gateway.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so the number is known and requests can be sent
    // once the server runs.
    std::thread serving([&] { gateway.listen_after_bind(); });
    while (!gateway.is_running()) std::this_thread::yield();

    std::string lines;
    Log log([&](Log::Level, std::string_view line) { lines += line; });
    Scheduler scheduler(log);
    EventBus events(log);
    HttpClient http(log);
    TextTable texts;
    Request request(log, scheduler, events, http, texts, "http://127.0.0.1:" + std::to_string(port), {});
    std::optional<AccountInfo> account;
    request.sendToCenter(GatewayLogin{"9774d56d682e549c&x", 1}, [&](const AccountInfo& info) { account = info; });
    for (int step = 0; step < 400 && !account; ++step) {
        http.wait(5);
        http.update(0.01);
    }
    // The thread is joined before the first assertion, because a failed one returns from the test,
    // and destroying a thread that is still joinable ends the program.
    gateway.stop();
    serving.join();

    ASSERT_TRUE(account);
    // The gateway sent the port as the text "5000".
    EXPECT_EQ(account->server.port, 5000);
    EXPECT_EQ(account->user.uid, 9);
    // The keys come out in alphabetical order, and the & inside the identity is escaped so that it
    // cannot start a new form field.
    EXPECT_EQ(posted, R"(method=User.login&data={"pf":1,"pid":"9774d56d682e549c\u0026x"})");
    EXPECT_THAT(lines, Not(HasSubstr("9774d56d682e549c")));
}

} // namespace
} // namespace vz
