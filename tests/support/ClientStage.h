#pragma once

#include "Pilot.h"
#include "StandInBridge.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "support/ServerProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vz::test {

/// A whole client against its own local server, drawn offscreen and played by the pilot on a clock that moves
/// only when told. Fails the test on any handler error that it did not expect.
class ClientStage : public testing::Test {
protected:
    /// `serverArguments` start the local server: "--start veteran" gives a lord with something on every screen.
    explicit ClientStage(const std::string& serverArguments = {})
        : ClientStage(std::make_unique<ServerProcess>(serverArguments)) {}
    /// Against another local server, such as one in this process on a clock that the test moves.
    explicit ClientStage(std::unique_ptr<ServerEnd> end) : serverEnd_(std::move(end)) {}

    void open(Platform platform, Size window = {640, 960}) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Options options{{platform, server.gateway(), server.game()}, folder / "data", window};
        std::string error;
        client = makeClient(log, options, isAndroid(platform) || isIos(platform) ? &bridge : nullptr, error);
        ASSERT_TRUE(client) << error;
        client->setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); },
                          .enterWorld = [this] { ++worldsEntered; }});
        pilot.emplace(client->engine(),
                      Pilot::Hooks{.tileOnScreen = [this](int x, int y) { return tileOnScreen(*client, x, y); }});
        start(*client);
    }

    /// The game's own toasts, alerts and scenes in place of the stage's counting hooks: the world scene follows the
    /// login. Worlds entered are still counted, and toasts kept.
    void showTheScreens() {
        Client::Hooks hooks = screenHooks(*client);
        hooks.toast = [this, shown = hooks.toast](std::string_view text) {
            toasts.emplace_back(text);
            shown(text);
        };
        hooks.enterWorld = [this, enter = hooks.enterWorld] {
            ++worldsEntered;
            enter();
        };
        client->setHooks(hooks);
    }

    /// Runs frames until the condition holds, for at most `seconds` of game time.
    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) pilot->wait(0.1);
        return condition();
    }

    void TearDown() override {
        if (client) {
            EXPECT_EQ(log.errors(), std::vector<std::string>{});
        }
    }

private:
    std::unique_ptr<ServerEnd> serverEnd_;

protected:
    ScratchFolder folder;
    ServerEnd& server = *serverEnd_;
    Log log;
    StandInBridge bridge;
    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
    std::vector<std::string> toasts;
    int worldsEntered = 0;
};

} // namespace vz::test
