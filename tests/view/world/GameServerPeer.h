#pragma once

#include "protocol/Inflate.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vz::test {

/// The game server's end of the link, on loopback, which the test speaks for.
class GameServerPeer {
public:
    [[nodiscard]] std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

    bool accept() {
        acceptor_.non_blocking(true);
        asio::error_code pending;
        if (!peer_.is_open()) acceptor_.accept(peer_, pending);
        return peer_.is_open();
    }

    /// The methods of the frames the client has sent since the last call, with their fields.
    std::vector<nlohmann::json> sent() {
        std::vector<nlohmann::json> frames;
        while (peer_.is_open() && peer_.available() >= 2) {
            std::array<unsigned char, 2> length{};
            asio::read(peer_, asio::buffer(length));
            std::string payload(length[0] << 8 | length[1], '\0');
            asio::read(peer_, asio::buffer(payload));
            frames.push_back(nlohmann::json::parse(payload));
        }
        return frames;
    }

    void send(std::string_view json) {
        const std::string payload = deflate(json);
        std::string frame{static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size() & 0xFF)};
        asio::write(peer_, asio::buffer(frame.append(payload)));
    }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_{io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    asio::ip::tcp::socket peer_{io_};
};

} // namespace vz::test
