#pragma once

#include "protocol/Inflate.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vz::test {

/// A man in the middle of the game-server link, on loopback and a thread of its own: it passes the bytes on, holds
/// them back, passes them one at a time, cuts the link, and slips frames of its own in between the server's.
class LinkProxy {
public:
    enum class Mode { pass, stall, split };

    explicit LinkProxy(std::uint16_t serverPort) : serverPort_(serverPort), worker_([this] { run(); }) {}
    LinkProxy(const LinkProxy&) = delete;
    LinkProxy& operator=(const LinkProxy&) = delete;
    ~LinkProxy() {
        stop_ = true;
        worker_.join();
    }

    [[nodiscard]] std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    [[nodiscard]] std::uint16_t port() const { return port_; }

    void setMode(Mode mode) { mode_ = mode; }
    /// Closes both ends; the client's next connection is carried afresh.
    void cut() { cut_ = true; }
    /// A frame for the client, sent whole between two of the server's; dropped while no client is connected.
    void inject(const std::string& json) {
        const std::lock_guard lock(mutex_);
        injected_.push_back(json);
    }
    /// The JSON of the frames the server has sent lately.
    [[nodiscard]] std::vector<std::string> heard() {
        const std::lock_guard lock(mutex_);
        return heard_;
    }
    /// The JSON of the frames the client has sent since the last call, the latest few hundred.
    [[nodiscard]] std::vector<std::string> said() {
        const std::lock_guard lock(mutex_);
        return std::exchange(said_, {});
    }

private:
    using tcp = asio::ip::tcp;
    static constexpr std::size_t KEPT = 300;

    struct Pair {
        explicit Pair(asio::io_context& io) : client(io), server(io) {}
        tcp::socket client;
        tcp::socket server;
        std::string up;       // from the client, not yet passed on
        std::string upFrames; // from the client, not yet cut into frames
        std::string down;     // from the server, not yet cut into frames
        std::string toClient; // whole frames, waiting to be passed on
    };

    static std::string frame(const std::string& json) {
        const std::string payload = deflate(json);
        std::string bytes{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xFF)};
        return bytes.append(payload);
    }

    void run() {
        acceptor_.non_blocking(true);
        std::unique_ptr<Pair> pair;
        while (!stop_) {
            accept(pair);
            if (pair && (cut_.exchange(false) || !carry(*pair))) pair.reset();
            if (!pair) {
                // A cut or a frame asked for while no client is connected is for nobody.
                cut_ = false;
                const std::lock_guard lock(mutex_);
                injected_.clear();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    void accept(std::unique_ptr<Pair>& pair) {
        auto next = std::make_unique<Pair>(io_);
        asio::error_code error;
        acceptor_.accept(next->client, error);
        if (error) return;
        next->server.connect({asio::ip::make_address("127.0.0.1"), serverPort_}, error);
        if (error) return;
        next->client.non_blocking(true);
        next->server.non_blocking(true);
        pair = std::move(next);
    }

    /// Moves what is waiting on either side; false once either end has closed.
    bool carry(Pair& pair) {
        const std::size_t before = pair.up.size();
        if (!take(pair.client, pair.up) || !take(pair.server, pair.down)) return false;
        const std::lock_guard lock(mutex_);
        pair.upFrames += pair.up.substr(before);
        while (pair.upFrames.size() >= 2) {
            const std::size_t length =
                static_cast<unsigned char>(pair.upFrames[0]) << 8 | static_cast<unsigned char>(pair.upFrames[1]);
            if (pair.upFrames.size() < 2 + length) break;
            if (said_.size() == KEPT) said_.erase(said_.begin());
            said_.push_back(pair.upFrames.substr(2, length));
            pair.upFrames.erase(0, 2 + length);
        }
        while (pair.down.size() >= 2) {
            const std::size_t length =
                static_cast<unsigned char>(pair.down[0]) << 8 | static_cast<unsigned char>(pair.down[1]);
            if (pair.down.size() < 2 + length) break;
            if (auto json = inflate(std::string_view(pair.down).substr(2, length), 8 << 20)) {
                if (heard_.size() == KEPT) heard_.erase(heard_.begin());
                heard_.push_back(std::move(*json));
            }
            pair.toClient += pair.down.substr(0, 2 + length);
            pair.down.erase(0, 2 + length);
        }
        for (; !injected_.empty(); injected_.pop_front()) pair.toClient += frame(injected_.front());
        const Mode mode = mode_;
        if (mode == Mode::stall) return true;
        const std::size_t most = mode == Mode::split ? 1 : SIZE_MAX;
        return give(pair.server, pair.up, most) && give(pair.client, pair.toClient, most);
    }

    static bool take(tcp::socket& socket, std::string& into) {
        char buffer[16384];
        asio::error_code error;
        const std::size_t read = socket.read_some(asio::buffer(buffer), error);
        if (error == asio::error::would_block) return true;
        if (error) return false;
        into.append(buffer, read);
        return true;
    }

    static bool give(tcp::socket& socket, std::string& from, std::size_t most) {
        if (from.empty()) return true;
        asio::error_code error;
        const std::size_t written = socket.write_some(asio::buffer(from.data(), std::min(most, from.size())), error);
        if (error == asio::error::would_block) return true;
        if (error) return false;
        from.erase(0, written);
        return true;
    }

    std::uint16_t serverPort_;
    asio::io_context io_;
    tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::uint16_t port_ = acceptor_.local_endpoint().port();
    std::atomic<Mode> mode_ = Mode::pass;
    std::atomic<bool> cut_ = false;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::deque<std::string> injected_;
    std::vector<std::string> heard_;
    std::vector<std::string> said_;
    std::thread worker_;
};

} // namespace vz::test
