#pragma once

#include "support/ServerEnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {

/// The local server as a program of its own, on free loopback ports, for as long as the test lives.
class ServerProcess : public ServerEnd {
public:
    explicit ServerProcess(const std::string& arguments = {}) {
        const std::string command = std::string("exec ") + VAZEROZ_SERVER + " --http-port 0 --game-port 0 " + arguments;
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            // A test that crashes must not leave its server behind: it would hold the runner's output open.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        output_ = ::fdopen(out[0], "r");
        int http = 0;
        int game = 0;
        if (std::fscanf(output_, "ready http=%d game=%d", &http, &game) != 2) {
            throw std::runtime_error("the local server did not say it was ready");
        }
        http_ = http;
        game_ = game;
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() override {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        std::fclose(output_);
    }

    [[nodiscard]] std::string gateway() const override { return "127.0.0.1:" + std::to_string(http_); }
    [[nodiscard]] std::string game() const override { return "127.0.0.1:" + std::to_string(game_); }
    [[nodiscard]] std::uint16_t gamePort() const { return static_cast<std::uint16_t>(game_); }

private:
    pid_t pid_ = 0;
    std::FILE* output_ = nullptr;
    int http_ = 0;
    int game_ = 0;
};

} // namespace vz::test
