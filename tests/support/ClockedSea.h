#pragma once

#include "support/ClockedServer.h"
#include "support/LinkProxy.h"
#include "support/SeaStage.h"

#include "engine/scene/Scene.h"
#include "engine/ui/TextBox.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vz::test {

/// A newcomer on the sea map against a local server in this process, whose clock moves only with the test's, and
/// whose game link passes a proxy that keeps what the client says. Jobs, growth and voyages take a tenth of their
/// time.
class ClockedSea : public SeaStage {
protected:
    static constexpr int SPEED = 10;

    ClockedSea()
        : SeaStage(
              std::make_unique<ClockedServer>(std::string(VAZEROZ_PACKAGED) + "/res", ServerOptions{.speed = SPEED})) {}

    void SetUp() override {
        clocked().advertise(proxy.port());
        ASSERT_NO_FATAL_FAILURE(SeaStage::SetUp());
        (void)proxy.said();
    }

    [[nodiscard]] ClockedServer& clocked() { return static_cast<ClockedServer&>(server); }

    /// The server's clock and the client's move on together.
    void pass(double seconds) {
        clocked().advance(static_cast<std::int64_t>(seconds));
        pilot->wait(seconds);
    }

    /// The commands the client has sent since the last look, less the map's own fetches and the link's pings.
    std::vector<nlohmann::json> orders() {
        pilot->wait(0.1);
        std::vector<nlohmann::json> found;
        for (const std::string& frame : proxy.said()) {
            nlohmann::json command = nlohmann::json::parse(frame);
            const std::string method = command.value("_method", "");
            if (method == "World.getObjects" || method == "World.getPoint" || method == "ping") continue;
            found.push_back(std::move(command));
        }
        return found;
    }

    /// Taps a map tile where it stands on the window.
    [[nodiscard]] bool tapTile(world::Tile tile) {
        return pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", tile.x, tile.y)) == R"({"ok":true})";
    }

    /// Taps the middle of the topmost shown text that reads so.
    [[nodiscard]] bool tapText(const std::string& wanted) {
        const TextBox* hit = nullptr;
        const std::function<void(const Node&)> look = [&](const Node& node) {
            if (!node.isVisible()) return;
            if (const auto* text = dynamic_cast<const TextBox*>(&node); text && text->text() == wanted) hit = text;
            for (const auto& child : node.children()) look(*child);
        };
        look(*client->director().runningScene());
        if (hit) pilot->tap(hit->worldBox().center());
        return hit != nullptr;
    }

    [[nodiscard]] SceneWorld& map() const { return dynamic_cast<SceneWorld&>(*client->director().runningScene()); }

    LinkProxy proxy{static_cast<std::uint16_t>(clocked().gamePort())};
};

} // namespace vz::test
