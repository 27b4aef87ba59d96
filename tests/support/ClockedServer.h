#pragma once

#include "config/Rules.h"
#include "core/Log.h"
#include "server/LocalServer.h"
#include "support/ServerEnd.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace vz::test {

/// The local server in this process, on free loopback ports, on a clock that moves only when the test moves it.
class ClockedServer : public ServerEnd {
public:
    static constexpr std::int64_t START = 1'800'000'000;

    /// `files` holds the rules tables and the files that the server hands out.
    explicit ClockedServer(std::filesystem::path files, ServerOptions options = {}) : files_(std::move(files)) {
        if (options.assets.empty()) options.assets = files_;
        const ReadFile read = [this](std::string_view path) { return readFile(path); };
        rules_ = Rules::load({&read, 1}, log_);
        server_ = std::make_unique<LocalServer>(
            rules_, options, [this] { return now_.load(); }, log_);
        if (!server_->listen(0, 0)) throw std::runtime_error("no free port");
        thread_ = std::thread([this] { server_->run(); });
    }
    ClockedServer(const ClockedServer&) = delete;
    ClockedServer& operator=(const ClockedServer&) = delete;
    ~ClockedServer() override {
        server_->stop();
        thread_.join();
    }

    [[nodiscard]] std::string gateway() const override { return "127.0.0.1:" + std::to_string(httpPort()); }
    [[nodiscard]] std::string game() const override { return "127.0.0.1:" + std::to_string(gamePort()); }
    [[nodiscard]] int httpPort() const { return server_->httpPort(); }
    [[nodiscard]] int gamePort() const { return server_->gamePort(); }

    /// The game address that the gateway hands out from now on, such as a proxy's in front of the game port.
    void advertise(std::uint16_t port) {
        server_->withGame([port](Game& game) { game.setServer({"127.0.0.1", port}); });
    }

    void advance(std::int64_t seconds) { now_ += seconds; }
    [[nodiscard]] std::int64_t now() const { return now_; }
    [[nodiscard]] LocalServer& server() { return *server_; }
    [[nodiscard]] const Rules& rules() const { return rules_; }

private:
    [[nodiscard]] std::optional<std::string> readFile(std::string_view path) const {
        std::ifstream file(files_ / std::string(path), std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path files_;
    Log log_;
    Rules rules_;
    std::atomic<std::int64_t> now_ = START;
    std::unique_ptr<LocalServer> server_;
    std::thread thread_;
};

} // namespace vz::test
