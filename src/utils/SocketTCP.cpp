#include "utils/SocketTCP.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>

#include <array>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <utility>

namespace vz {

struct SocketTCP::Network {
    asio::io_context io;
    asio::ip::tcp::resolver resolver{io};
    asio::ip::tcp::socket socket{io};
    std::vector<asio::ip::tcp::endpoint> endpoints;
    std::size_t nextEndpoint = 0;
};

SocketTCP::SocketTCP(Scheduler& scheduler, Log& log)
    : scheduler_(scheduler), log_(log), network_(std::make_unique<Network>()) {}

SocketTCP::~SocketTCP() = default;

void SocketTCP::connect(std::string host, std::uint16_t port, std::optional<double> connectTimeout,
                        double attemptInterval) {
    if (connected_ || connecting_) return;
    connecting_ = true;
    connectTimeout_ = connectTimeout.value_or(idleTimeout_);
    waited_ = 0;
    asio::error_code notAnAddress;
    const auto address = asio::ip::make_address(host, notAnAddress);
    if (!notAnAddress) {
        network_->endpoints.emplace_back(address, port);
    } else {
        // The resolver works on a thread of its own; its answer is taken by the poll of a later attempt.
        network_->resolver.async_resolve(
            host, std::to_string(port), [this](const asio::error_code& error, auto results) {
                if (error) return log_.warn("cannot resolve the game server: {}", error.message());
                for (const auto& entry : results) network_->endpoints.push_back(entry.endpoint());
            });
    }
    attempts_ = scheduler_.every(attemptInterval, [this](double elapsed) { attempt(elapsed); });
}

void SocketTCP::attempt(double elapsed) {
    network_->io.poll();
    if (!network_->endpoints.empty()) {
        const auto& endpoint = network_->endpoints[network_->nextEndpoint % network_->endpoints.size()];
        asio::error_code error;
        if (!network_->socket.is_open()) {
            network_->socket.open(endpoint.protocol(), error);
            if (!error) network_->socket.non_blocking(true, error);
            // A command goes out at once, not held back until the one before it is acknowledged.
            if (!error) network_->socket.set_option(asio::ip::tcp::no_delay(true), error);
        }
        // A non-blocking connect called again reports how the first call went: EISCONN once it has succeeded.
        const int result =
            ::connect(network_->socket.native_handle(), endpoint.data(), static_cast<socklen_t>(endpoint.size()));
        const bool made = result == 0 || errno == EISCONN || (errno == EINPROGRESS && completedAtOnce());
        if (!error && made) {
            connected_ = true;
            connecting_ = false;
            idle_ = 0;
            attempts_.cancel();
            // Connect, time-out and close come once each; the handler is taken out so that it outlives a link it
            // discards.
            if (connectHandler_) std::exchange(connectHandler_, {})(*this);
            return;
        }
        if (errno != EINPROGRESS && errno != EALREADY) {
            // Refused or unreachable: the next attempt starts afresh, on the next address if there is one.
            network_->socket.close(error);
            ++network_->nextEndpoint;
        }
    }
    waited_ += elapsed;
    if (waited_ > connectTimeout_) {
        attempts_.cancel();
        if (timeoutHandler_) std::exchange(timeoutHandler_, {})(*this);
    }
}

bool SocketTCP::completedAtOnce() const {
    // A peer on the same machine has often answered by the time the call returns; a look costs no wait.
    pollfd watched{.fd = network_->socket.native_handle(), .events = POLLOUT, .revents = 0};
    if (::poll(&watched, 1, 0) != 1 || (watched.revents & POLLOUT) == 0) return false;
    int failure = 0;
    socklen_t length = sizeof failure;
    return ::getsockopt(watched.fd, SOL_SOCKET, SO_ERROR, &failure, &length) == 0 && failure == 0;
}

void SocketTCP::send(std::string_view payload) {
    if (!connected_) return;
    if (payload.size() > MAX_PAYLOAD) {
        log_.warn("a frame of {} bytes does not fit its length field and is not sent", payload.size());
        return;
    }
    unsent_.push_back(static_cast<char>(payload.size() >> 8));
    unsent_.push_back(static_cast<char>(payload.size() & 0xFF));
    unsent_.append(payload);
    flush();
}

void SocketTCP::flush() {
    // What the socket does not take now waits, in order, before any later frame.
    asio::error_code error;
    const std::size_t written = network_->socket.write_some(asio::buffer(unsent_), error);
    if (!error || error == asio::error::would_block) unsent_.erase(0, written);
}

void SocketTCP::close() {
    asio::error_code ignored;
    network_->socket.close(ignored);
}

void SocketTCP::onData(DataHandler handler, double pollInterval) {
    dataHandler_ = std::move(handler);
    if (!polling_.isActive()) polling_ = scheduler_.every(pollInterval, [this](double elapsed) { poll(elapsed); });
}

void SocketTCP::poll(double elapsed) {
    if (!connected_) return;
    if (!unsent_.empty()) flush();

    std::size_t arrived = 0;
    bool closed = false;
    // Left uninitialised: each read fills what it reports.
    std::array<char, 16384> chunk;
    for (;;) {
        asio::error_code error;
        const std::size_t count = network_->socket.read_some(asio::buffer(chunk), error);
        received_.append(chunk.data(), count);
        arrived += count;
        if (error == asio::error::would_block) break;
        if (error) {
            closed = true;
            break;
        }
    }

    const std::weak_ptr<bool> alive = alive_;
    if (closed) {
        connected_ = false;
        if (closeHandler_) std::exchange(closeHandler_, {})(*this);
        if (alive.expired() || arrived == 0) return;
    } else if (arrived == 0) {
        idle_ += elapsed;
        if (idle_ > idleTimeout_) {
            idle_ = 0;
            connected_ = false;
            close();
        }
        return;
    }
    idle_ = 0;
    takeFrames();
}

void SocketTCP::takeFrames() {
    const std::weak_ptr<bool> alive = alive_;
    std::size_t start = 0;
    while (received_.size() - start > 2) {
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(received_[start]) << 8 |
                                                     static_cast<unsigned char>(received_[start + 1]));
        if (received_.size() - start < length + 2) break;
        const std::string payload = received_.substr(start + 2, length);
        start += length + 2;
        // A copy, so that the handler outlives a link that it discards. A frame whose handler fails is logged
        // and done with: the frames after it are handled, and it is not handled again.
        const DataHandler handler = dataHandler_;
        if (handler) log_.guard([&] { handler(*this, payload); });
        // A handler may have discarded this link.
        if (alive.expired()) return;
    }
    received_.erase(0, start);
}

} // namespace vz
