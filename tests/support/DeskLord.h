#pragma once

#include "Pilot.h"
#include "boot/Boot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "support/ServerProcess.h"
#include "view/world/SceneWorld.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vz::test {

/// One player of several on a shared local server: a whole client, logged in through the desktop form with his
/// own user id, drawn offscreen and played by his own pilot. Once in, he stays on the loading screen, or goes on
/// to the sea map when asked to.
struct DeskLord {
    enum class Once { in, onTheSea };

    DeskLord(Log& log, const ServerProcess& server, const ScratchFolder& folder, std::int64_t uid,
             Once once = Once::in) {
        std::string error;
        const Options options{
            {Platform::linux, server.gateway(), server.game()}, folder / ("data" + std::to_string(uid)), {640, 960}};
        client = makeClient(log, options, nullptr, error);
        if (!client) throw std::runtime_error(error);
        Client::Hooks hooks{.toast = [this](std::string_view text) { toasts.emplace_back(text); }};
        if (once == Once::onTheSea)
            hooks.enterWorld = [this] { client->director().replace(std::make_unique<SceneWorld>(*client)); };
        client->setHooks(std::move(hooks));
        pilot.emplace(client->engine(), Pilot::Hooks{});
        start(*client);
        waitFor([this] { return pilot->find("field_uid") != nullptr; });
        (void)pilot->tap("field_uid");
        (void)pilot->type(std::to_string(uid));
        (void)pilot->tap("field_host");
        (void)pilot->type(server.game());
        (void)pilot->tap("btn_login");
    }

    /// Whether the server has let him in; the login takes real time on the link, which the clock does not wait for.
    [[nodiscard]] bool isIn() const { return client->stores().user().getUid().has_value(); }

    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (double waited = 0; waited < seconds && !condition(); waited += 0.1) pilot->wait(0.1);
        return condition();
    }

    std::unique_ptr<Client> client;
    std::optional<Pilot> pilot;
    std::vector<std::string> toasts;
};

} // namespace vz::test
