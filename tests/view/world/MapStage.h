#pragma once

#include "WorldStage.h"

#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vz::test {

/// The world scene of the logged-in player of `WorldStage`, linked to the test's server end, with the view on the
/// own castle at (400, 300).
struct MapStage : WorldStage {
    using WorldStage::WorldStage;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(link());
        world = &client.director().replace(std::make_unique<SceneWorld>(client));
        pilot.wait(Pilot::FRAME);
        (void)server.sent();
    }

    World& map() { return world->world(); }
    TipLayer* menu() { return map().tip(); }

    /// The names of the open menu's icons, left to right.
    std::vector<std::string> icons() {
        std::vector<std::string> names;
        if (!menu()) return names;
        for (const auto& child : menu()->children()) {
            if (child->name().starts_with("icon_")) names.push_back(child->name());
        }
        return names;
    }

    /// One finger through the points of the window, a frame between each.
    void touch(std::initializer_list<Vec2> path) {
        using Phase = input::Touch::Phase;
        client.engine().feed(input::Touch{Phase::began, 0, *path.begin()});
        for (const Vec2 point : path) client.engine().feed(input::Touch{Phase::moved, 0, point});
        client.engine().feed(input::Touch{Phase::ended, 0, *std::prev(path.end())});
        pilot.wait(Pilot::FRAME);
    }

    /// A tap on the middle of the tile, which must be in view.
    void tapTile(int x, int y) {
        const std::optional<Vec2> at = map().tileOnScreen(x, y);
        ASSERT_TRUE(at) << x << "," << y;
        touch({*at});
    }

    SceneWorld* world = nullptr;
};

} // namespace vz::test
