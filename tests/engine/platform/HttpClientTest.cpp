/*
 * Runs HttpClient against a real httplib server on another thread of the same process. Answers are
 * expected only inside client.update(), so the tests drive the client by hand, alternating a wait
 * on the sockets with an update. The time given to update is zero except where a limit has to run
 * out, which keeps the timeout test independent of the machine's speed. What get, post and
 * download return is kept in a local for as long as the answer is wanted.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/ScratchFolder.h"

#include <httplib.h>

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vz {
namespace {

using Failure = HttpResponse::Failure;

/// A real server on a free port of the loopback, with a route that answers only when the test lets it.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("ahoy", "text/plain");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(std::string(5000, 'x'), "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& answer) {
            answer.set_content(request.get_header_value("Content-Type") + " " + request.get_param_value("method") +
                                   " " + request.get_param_value("data"),
                               "text/plain");
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& answer) {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so a request that arrives after the release
            // is answered at once.
            released_.wait(lock, [this] { return release_; });
            answer.set_content("late", "text/plain");
        });
        // The port is fixed before the thread starts, so url() can read it without a lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() {
        {
            // Setting the flag under the lock keeps the handler from seeing it false and then
            // sleeping through the notification.
            const std::lock_guard lock(mutex_);
            release_ = true;
        }
        // The handler of /held has to be let go first: while it sleeps the listening thread cannot
        // finish, and the join would hang.
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

struct HttpClientTest : testing::Test {
    // Members are destroyed in reverse, so the client goes before the log it was given and before
    // the server.
    LocalServer server;
    Log log;
    HttpClient client{log};

    /// Frames of no game time, each waiting on the sockets, until `done`.
    void runUntil(const std::function<bool()>& done) {
        // The cap turns an answer that never comes into a failed test instead of a hang. `done` is
        // asked before each round, so a condition that already holds costs no update.
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            client.wait(20);
            client.update(0);
        }
        // A failed assertion leaves only this function, so the tests check the number of answers
        // again before they index them.
        ASSERT_TRUE(done());
    }

    void settle() {
        runUntil([this] { return client.pending() == 0; });
    }
};

TEST_F(HttpClientTest, AnswersComeToTheHandlerOnUpdate) {
    std::vector<HttpResponse> answers;
    const auto keep = [&answers](const HttpResponse& answer) { answers.push_back(answer); };
    auto hello = client.get(server.url("/hello"), keep);
    auto missing = client.get(server.url("/missing"), keep);
    // Unencoded, the `&` would end the field after "a b" and the rest would be lost; the echo
    // below must return the whole text.
    const std::string data = R"({"pid": "a b&c=d", "name": "Kapitän"})";
    auto echo =
        client.post(server.url("/echo"), HttpClient::encodeForm({{"method", "User.login"}, {"data", data}}), keep);
    // The requests are under way, but no update has run yet.
    EXPECT_TRUE(answers.empty());
    settle();
    ASSERT_EQ(answers.size(), 3U);
    // The three may finish in any order. Sorted by body, the missing page comes first, then
    // "ahoy", then "application...", as 'h' precedes 'p'.
    std::sort(answers.begin(), answers.end(), [](const auto& a, const auto& b) { return a.body < b.body; });
    EXPECT_EQ(answers[0].status, 404);
    EXPECT_FALSE(answers[0].ok());
    EXPECT_EQ(answers[1].body, "ahoy");
    EXPECT_TRUE(answers[1].ok());
    EXPECT_EQ(answers[2].body, "application/x-www-form-urlencoded User.login " + data);
    // A 404 is an answer like another, not an error in the log.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(HttpClientTest, ARequestEndsAtItsLimitOfTimeOrSize) {
    std::vector<HttpResponse> answers;
    const auto keep = [&answers](const HttpResponse& answer) { answers.push_back(answer); };
    auto held = client.get(server.url("/held"), keep, {.seconds = 5});
    auto large = client.get(server.url("/large"), keep, {.bytes = 1000});
    // Waits for one answer and not with settle(), because the held request stays pending. These
    // updates pass no time, so its five seconds are still whole afterwards.
    runUntil([&answers] { return !answers.empty(); });
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].failure, Failure::tooLarge);
    EXPECT_TRUE(answers[0].body.empty());

    // 4.9 seconds are within the limit of 5; the next 0.2 make 5.1 and end the request.
    client.update(4.9);
    EXPECT_EQ(answers.size(), 1U);
    client.update(0.2);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].failure, Failure::timeout);
    EXPECT_EQ(answers[1].status, 0);
}

TEST_F(HttpClientTest, ARefusedConnectionOrAnotherProtocolIsANetworkFailure) {
    std::vector<HttpResponse> answers;
    const auto keep = [&answers](const HttpResponse& answer) { answers.push_back(answer); };
    // Relies on nothing listening on port 1 of the loopback.
    auto refused = client.get("http://127.0.0.1:1/", keep);
    ScratchFolder folder;
    folder.put("secret.txt", "not for the network");
    // The file exists and can be read, so a failure here comes from the protocol and not from a
    // wrong path.
    auto local = client.get("file://" + (folder / "secret.txt").string(), keep);
    settle();
    ASSERT_EQ(answers.size(), 2U);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.failure, Failure::network);
        EXPECT_EQ(answer.status, 0);
        EXPECT_TRUE(answer.body.empty());
    }
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    int calls = 0;
    auto request = client.get(server.url("/hello"), [&calls](const HttpResponse&) { ++calls; });
    // Cancels from inside another request's handler. With the direct call below, `request` can be
    // cancelled twice, which must do no harm.
    auto other = client.get(server.url("/hello"), [&](const HttpResponse&) { request.cancel(); });
    client.update(0);
    request.cancel();
    settle();
    {
        // A handler whose owner is gone is the same: the subscription went with it.
        auto owned = client.get(server.url("/hello"), [&calls](const HttpResponse&) { ++calls; });
    }
    settle();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ADownloadReplacesItsFileOnlyWhenWhole) {
    ScratchFolder folder;
    folder.put("res/a.txt", "old");
    std::vector<HttpResponse> answers;
    const auto keep = [&answers](const HttpResponse& answer) { answers.push_back(answer); };
    // Both aim at the file that already exists: one fails by its status, the other by its size,
    // and neither may touch the old text.
    auto missing = client.download(server.url("/missing"), folder / "res/a.txt", keep);
    auto large = client.download(server.url("/large"), folder / "res/a.txt", keep, {.bytes = 1000});
    settle();
    EXPECT_EQ(folder.take("res/a.txt"), "old");
    auto hello = client.download(server.url("/hello"), folder / "res/new/a.txt", keep);
    settle();
    ASSERT_EQ(answers.size(), 3U);
    // The third answer is surely this one, since the first two had settled before it was asked
    // for.
    EXPECT_TRUE(answers[2].ok());
    EXPECT_EQ(folder.take("res/new/a.txt"), "ahoy");
    // The four are res, res/a.txt, res/new and res/new/a.txt; a partial file left by a failed
    // download would make five.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.path()), {}), 4);
}

} // namespace
} // namespace vz
