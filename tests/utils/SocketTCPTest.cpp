/*
 * Runs SocketTCP against a real loopback connection whose far end the test holds, and checks
 * framing, time-outs, closing and handlers that misbehave. The link's callbacks write into one
 * list of events, payloads as they are and the rest as marks in angle brackets, so a test can
 * compare content and order at once. The link works only when the scheduler is advanced, so bytes
 * that serve() writes are seen at the next poll(). Tests that need a live link call connect()
 * first.
 */
#include "utils/SocketTCP.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

namespace vz {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;

/// A game server on loopback that the test speaks for, byte by byte.
class SocketTCPTest : public testing::Test {
protected:
    SocketTCPTest() {
        link->onData([this](SocketTCP&, std::string_view payload) { events.emplace_back(payload); });
        link->onClose([this](SocketTCP&) { events.emplace_back("<close>"); });
        link->onTimeout([this](SocketTCP&) { events.emplace_back("<timeout>"); });
        link->onConnect([this](SocketTCP&) { events.emplace_back("<connect>"); });
    }

    void connect() {
        link->connect("127.0.0.1", acceptor.local_endpoint().port(), 5);
        acceptor.non_blocking(true);
        asio::error_code pending;
        // Accepting must not block, because the same thread also has to advance the link. An
        // attempt that comes too early just leaves its error in pending, and the next round tries
        // again.
        for (int tick = 0; tick < 4 && !link->isConnected(); ++tick) {
            scheduler.advance(1);
            if (!peer.is_open()) acceptor.accept(peer, pending);
        }
        ASSERT_TRUE(link->isConnected());
        // Drops the connect mark, so that the tests start from an empty list.
        events.clear();
    }

    void serve(std::string_view bytes) { asio::write(peer, asio::buffer(bytes)); }
    void poll() { scheduler.advance(SocketTCP::DEFAULT_POLL_INTERVAL); }

    Log log;
    Scheduler scheduler{log};
    asio::io_context io;
    // Port 0 lets the system pick a free port, which connect() then reads back.
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    tcp::socket peer{io};
    std::unique_ptr<SocketTCP> link = std::make_unique<SocketTCP>(scheduler, log);
    std::vector<std::string> events;
};

TEST_F(SocketTCPTest, CutsTheStreamIntoFramesHowEverItArrives) {
    connect();
    // A frame is a two-byte length, high byte first, and then the payload. The explicit count of 9
    // is needed because the literal holds zero bytes, at which a plain conversion would stop.
    serve(std::string("\0\2{}\0\3abc", 9));
    poll();
    EXPECT_THAT(events, ElementsAre("{}", "abc"));

    events.clear();
    // Announces five bytes but brings two, so the link has to keep them until the rest arrives.
    serve(std::string("\0\5he", 4));
    poll();
    serve("llo");
    poll();
    EXPECT_THAT(events, ElementsAre("hello"));

    // An empty frame waits until a byte follows it.
    events.clear();
    serve(std::string("\0\0", 2));
    poll();
    EXPECT_TRUE(events.empty());
    serve(std::string("\0", 1));
    poll();
    EXPECT_THAT(events, ElementsAre(""));
}

TEST_F(SocketTCPTest, FramesWhatItSendsAndRefusesWhatDoesNotFit) {
    connect();
    // Two length bytes reach up to 65535, so this text is one byte too long. It must leave nothing
    // on the wire: the first bytes the peer reads belong to the next frame.
    link->send(std::string(65536, 'x'));
    link->send("{}");
    link->send(std::string(65535, 'y'));
    std::string head(4, '\0');
    asio::read(peer, asio::buffer(head));
    EXPECT_EQ(head, std::string("\0\2{}", 4));
    // Two length bytes and 65535 of payload.
    std::string longest(65537, '\0');
    asio::read(peer, asio::buffer(longest));
    EXPECT_EQ(longest.substr(0, 3), "\xFF\xFFy");
}

TEST_F(SocketTCPTest, ReportsATimeOutWhenNobodyAnswers) {
    const auto port = acceptor.local_endpoint().port();
    acceptor.close();
    link->connect("127.0.0.1", port, 5);
    // Five full seconds are still within the limit; the step to the sixth goes past it.
    for (int second = 1; second <= 5; ++second) scheduler.advance(1);
    EXPECT_TRUE(events.empty());
    scheduler.advance(1);
    EXPECT_THAT(events, ElementsAre("<timeout>"));
    EXPECT_TRUE(link->isConnecting());
}

TEST_F(SocketTCPTest, FramesThatCameBeforeTheCloseFollowItsReport) {
    connect();
    serve(std::string("\0\2ok", 4));
    peer.close();
    poll();
    // The close is reported first even though the frame was sent before it, so a close handler
    // can't assume that the data has ended.
    EXPECT_THAT(events, ElementsAre("<close>", "ok"));
    EXPECT_FALSE(link->isConnected());
}

TEST_F(SocketTCPTest, AHandlerMayDiscardItsOwnLink) {
    connect();
    // Destroys the link while its second frame is still waiting. The frame must not be delivered,
    // and the later poll shows that the scheduler no longer calls the dead link.
    link->onData([this](SocketTCP&, std::string_view) { link.reset(); });
    serve(std::string("\0\1a\0\1b", 6));
    poll();
    EXPECT_EQ(link, nullptr);
    poll();
}

TEST_F(SocketTCPTest, AHandlerThatThrowsCostsOneLogLineAndTheNextFrameIsHandled) {
    connect();
    link->onData([this](SocketTCP&, std::string_view payload) {
        if (payload == "bad") throw std::runtime_error("no such method");
        events.emplace_back(payload);
    });
    serve(std::string("\0\3bad\0\2ok", 9));
    poll();
    // The second poll gives the frame behind the throwing one a further chance to come out.
    poll();
    EXPECT_THAT(events, ElementsAre("ok"));
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST_F(SocketTCPTest, AnIdleLinkClosesSilently) {
    connect();
    link->setTimeout(0.35);
    for (int tick = 0; tick < 4; ++tick) poll();
    EXPECT_FALSE(link->isConnected());
    // Neither the close nor the timeout handler is called for an idle link, and a send afterwards
    // is dropped without harm.
    EXPECT_TRUE(events.empty());
    link->send("dropped");
}

TEST_F(SocketTCPTest, AClosedSocketIsReportedByTheNextPoll) {
    connect();
    // With an empty handler the poll has nobody to tell and must cope with that.
    link->onClose({});
    link->close();
    poll();
    EXPECT_FALSE(link->isConnected());
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace vz
