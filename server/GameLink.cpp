/*
 * Carries framed messages over loopback TCP, with a single asio loop driving everything. Bytes
 * read from a socket gather in its connection until a frame is whole, then its payload goes to
 * `handlers.receive`; the deliveries that come back, like those from the timer's `advance`, are
 * queued on the link they name and written one after another. The connection map needs no lock
 * because its callbacks run inside `io.run`. `bind` has to succeed before `run`, which starts
 * accepting on the acceptor that `bind` opened.
 */
#include "server/GameLink.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <array>
#include <deque>
#include <map>

namespace vz {

using asio::ip::tcp;

namespace {

constexpr auto TICK = std::chrono::milliseconds(100);

// Held by shared pointer: each pending read or write keeps a copy, so its buffers outlive the
// removal from `connections`.
struct Connection {
    explicit Connection(tcp::socket socket) : socket(std::move(socket)) {}

    tcp::socket socket;
    std::array<char, 16384> chunk{};
    std::string received;
    // The front frame stays in place while it is being written; adding at the back of a deque does
    // not move it.
    std::deque<std::string> outgoing;
    bool writing = false;
    bool ending = false;
};

} // namespace

struct GameLink::Network {
    explicit Network(Handlers handlers) : handlers(std::move(handlers)) {}

    void accept();
    void read(Game::LinkId link);
    void send(const Game::Delivery& delivery);
    void write(Game::LinkId link);
    void end(Game::LinkId link);
    void drop(Game::LinkId link);
    void tick();

    Handlers handlers;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer ticker{io};
    std::map<Game::LinkId, std::shared_ptr<Connection>> connections;
    Game::LinkId nextLink = 1;
};

void GameLink::Network::accept() {
    acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
        if (error) return;
        // Answers are small and awaited: send each at once rather than wait to fill a packet.
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // Numbers only count up, so a late callback for a dropped link cannot reach a newer one.
        const Game::LinkId link = nextLink++;
        connections.emplace(link, std::make_shared<Connection>(std::move(socket)));
        read(link);
        accept();
    });
}

void GameLink::Network::read(Game::LinkId link) {
    const auto connection = connections.at(link);
    connection->socket.async_read_some(
        asio::buffer(connection->chunk), [this, link, connection](const asio::error_code& error, std::size_t count) {
            if (error || connection->ending) return drop(link);
            std::string& received = connection->received;
            received.append(connection->chunk.data(), count);
            // A read may bring part of a frame or several at once. With length 3 and two payload
            // bytes here, 4 < 5 and the loop waits; the next byte completes the frame and 5 bytes
            // are removed.
            while (received.size() >= 2) {
                // Bytes go through unsigned char so that those from 0x80 up do not turn negative;
                // 0x01 0x02 gives 258.
                const std::size_t length =
                    (static_cast<unsigned char>(received[0]) << 8U) | static_cast<unsigned char>(received[1]);
                if (received.size() < length + 2) break;
                const std::string text = received.substr(2, length);
                received.erase(0, length + 2);
                const Game::Outcome outcome = handlers.receive(link, text);
                for (const Game::Delivery& delivery : outcome.deliveries) send(delivery);
                // Returns without another read, so frames still waiting in `received` are
                // discarded.
                if (outcome.endLink) return end(link);
            }
            read(link);
        });
}

void GameLink::Network::send(const Game::Delivery& delivery) {
    const auto found = connections.find(delivery.link);
    if (found == connections.end() || found->second->ending) return;
    // High byte first: a payload of 300 bytes gets 1 and 44. Two bytes count no further than
    // 65535, which a payload must not exceed.
    std::string frame{static_cast<char>(delivery.payload.size() >> 8U), static_cast<char>(delivery.payload.size())};
    found->second->outgoing.push_back(frame + delivery.payload);
    // A write already under way picks this frame up from the queue when it completes.
    if (!found->second->writing) write(delivery.link);
}

// Needs a queued frame and no other write in flight, since overlapping writes could mix the bytes
// of two frames.
void GameLink::Network::write(Game::LinkId link) {
    const auto connection = connections.at(link);
    connection->writing = true;
    asio::async_write(connection->socket, asio::buffer(connection->outgoing.front()),
                      [this, link, connection](const asio::error_code& error, std::size_t) {
                          connection->writing = false;
                          connection->outgoing.pop_front();
                          if (error) return drop(link);
                          if (!connection->outgoing.empty()) return write(link);
                          if (connection->ending) drop(link);
                      });
}

void GameLink::Network::end(Game::LinkId link) {
    const auto connection = connections.at(link);
    // What was answered before goes out first; nothing more is read or sent.
    connection->ending = true;
    // With no write pending, no completion would come later to drop the link.
    if (!connection->writing) drop(link);
}

// May run twice for one link, as closing the socket makes its pending operations fail and call
// back here. The second call finds nothing, so `closed` is reported once.
void GameLink::Network::drop(Game::LinkId link) {
    const auto found = connections.find(link);
    if (found == connections.end()) return;
    asio::error_code ignored;
    found->second->socket.shutdown(tcp::socket::shutdown_both, ignored);
    found->second->socket.close(ignored);
    connections.erase(found);
    handlers.closed(link);
}

void GameLink::Network::tick() {
    // Armed again only after the last step's pushes are queued, so steps never overlap.
    ticker.expires_after(TICK);
    ticker.async_wait([this](const asio::error_code& error) {
        if (error) return;
        for (const Game::Delivery& delivery : handlers.advance()) send(delivery);
        tick();
    });
}

GameLink::GameLink(Handlers handlers) : network_(std::make_unique<Network>(std::move(handlers))) {}

// Defined here because the unique pointer can delete `Network` only where that type is complete.
GameLink::~GameLink() = default;

std::optional<int> GameLink::bind(int port) {
    asio::error_code error;
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    tcp::acceptor& acceptor = network_->acceptor;
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return std::nullopt;
    // Read back from the socket, since for port 0 the system chose the number.
    return acceptor.local_endpoint().port();
}

void GameLink::run() {
    // Both leave work pending before the loop starts; without any, `io.run` would return at once.
    network_->accept();
    network_->tick();
    network_->io.run();
}

void GameLink::stop() {
    network_->io.stop();
}

} // namespace vz
