#pragma once

#include "support/ClientStage.h"
#include "support/Totals.h"

#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "model/WorldProxy.h"
#include "view/world/SceneWorld.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace vz::test {

/// A newcomer logged in against the local server, on the sea map with the sea round his castle loaded.
class SeaStage : public ClientStage {
protected:
    using ClientStage::ClientStage;

    void SetUp() override { openSea(); }

    void openSea() {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        client->director().replace(std::make_unique<SceneWorld>(*client));
        ASSERT_TRUE(waitFor([this] { return world().cachedTiles() > 0; }));
    }

    /// The nearest tile round the castle that passes the test.
    [[nodiscard]] std::optional<world::Tile> near(const std::function<bool(const WorldObject*)>& wanted) const {
        const world::Tile castle = world().getCoordinate();
        for (int reach = 3; reach < 14; ++reach) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int x = castle.x + dx;
                    const int y = castle.y + dy;
                    if (world::isInMap(x, y) && wanted(world().getObject(x, y))) return world::Tile{x, y};
                }
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<world::Tile> nearObject(int oid) const {
        return near([oid](const WorldObject* object) { return object && object->oid == oid; });
    }

    template <class T>
    T& push(std::unique_ptr<T> screen) {
        T& shown = client->director().push(std::move(screen));
        pilot->wait(Pilot::FRAME);
        return shown;
    }

    /// The widget of a kind at the path; the pilot finds a widget's unnamed parts under the widget's own path.
    template <class T>
    [[nodiscard]] T* found(std::string_view path) const {
        for (Node* node = pilot->find(path); node; node = node->parent()) {
            if (auto* wanted = dynamic_cast<T*>(node)) return wanted;
            if (!node->name().empty()) break;
        }
        return nullptr;
    }
    [[nodiscard]] std::string text(std::string_view path) const {
        if (const auto* field = found<TextField>(path)) return field->text();
        if (const auto* label = found<TextBox>(path)) return label->text();
        return "(none)";
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }
    [[nodiscard]] bool onMap() const { return client->director().depth() == 1; }

    [[nodiscard]] WorldProxy& world() const { return client->stores().world(); }

    [[nodiscard]] Totals totals() const { return Totals::of(*client); }
    /// Ends this client and logs in with another, as a player who starts the game again: its stores then hold
    /// what the server does. Subscriptions to the old client's events must have gone first.
    void logInAfresh() {
        client.reset();
        worldsEntered = 0;
        openSea();
    }
};

} // namespace vz::test
