#pragma once

#include "config/Rules.h"
#include "core/Log.h"
#include "protocol/Inflate.h"
#include "server/LocalServer.h"
#include "support/ClockedServer.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace vz::test {

using Json = nlohmann::json;

inline std::optional<std::string> readPackaged(std::string_view path) {
    std::ifstream file(std::string(PACKAGED_RES) + "/" + std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline Rules packagedRules(Log& log) {
    const ReadFile read = readPackaged;
    return Rules::load({&read, 1}, log);
}

/// The local server of the server tests, on the files of the source tree.
class ServerUnderTest : public ClockedServer {
public:
    explicit ServerUnderTest(ServerOptions options = {}) : ClockedServer(PACKAGED_RES, std::move(options)) {}

    using ClockedServer::gateway;
    /// A gateway call, and its reply as JSON.
    [[nodiscard]] Json gateway(std::string_view method, const Json& data) {
        httplib::Client client("127.0.0.1", httpPort());
        const std::string body = fmt::format("method={}&data={}", method, data.dump());
        const auto result = client.Post("/vazeroz-2017/center/gateway.php", body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) return nullptr;
        return Json::parse(result->body);
    }

    /// The uid of a new device's lord.
    [[nodiscard]] std::int64_t newLord(std::string_view pid) {
        return gateway("User.login", {{"pid", pid}, {"pf", 1}})["data"]["user"]["uid"].get<std::int64_t>();
    }
};

/// One game client over real TCP: frames out as plain text, frames in inflated and parsed. Reads wait at most a
/// few seconds, so that a missing answer fails the test instead of stopping it.
class GameClient {
public:
    explicit GameClient(int port) : socket_(io_) {
        socket_.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    }

    void sendText(std::string_view text) {
        std::string frame{static_cast<char>(text.size() >> 8U), static_cast<char>(text.size())};
        frame += text;
        asio::write(socket_, asio::buffer(frame));
    }

    void send(std::string_view method, Json fields = Json::object()) {
        fields["_method"] = method;
        sendText(fields.dump());
    }

    /// The next message, or null when the link closed or nothing came for a few seconds.
    [[nodiscard]] Json receive() {
        pollfd ready{.fd = socket_.native_handle(), .events = POLLIN};
        if (::poll(&ready, 1, 5000) != 1) return nullptr;
        std::array<unsigned char, 2> length{};
        asio::error_code error;
        asio::read(socket_, asio::buffer(length), error);
        if (error) return nullptr;
        std::string payload(static_cast<std::size_t>(length[0] << 8U | length[1]), '\0');
        asio::read(socket_, asio::buffer(payload), error);
        if (error) return nullptr;
        const auto text = inflate(payload, 1U << 20U);
        if (!text) throw std::runtime_error("a frame that does not inflate");
        return Json::parse(*text);
    }

    /// The next message of a method, without the clock, passing over the pushes of others that come between:
    /// the sea's fleets move whenever they like.
    [[nodiscard]] Json await(std::string_view method) {
        for (Json message = receive(); message.is_object(); message = receive()) {
            if (message["_method"] != method) continue;
            message.erase("_systemTime");
            return message;
        }
        return nullptr;
    }

    /// The next change of one of the lord's own fleets; the sea's other fleets move meanwhile.
    [[nodiscard]] Json awaitOwnMarch(std::int64_t uid) {
        for (Json update = await("March.updated"); update.is_object(); update = await("March.updated")) {
            if (update["march"]["uid"] == uid) return update["march"];
        }
        return nullptr;
    }

    /// Sends a command and gives its answer.
    [[nodiscard]] Json ask(std::string_view method, Json fields = Json::object()) {
        send(method, std::move(fields));
        return await(method);
    }

    /// Connects as the lord and asks for the whole player state.
    [[nodiscard]] Json logIn(std::int64_t uid) {
        const Json connected = ask("connect", {{"_uid", uid}});
        EXPECT_EQ(connected, (Json{{"_method", "connect"}, {"_connected", true}}));
        return ask("User.login");
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
};

} // namespace vz::test
