#pragma once

#include "GameServerPeer.h"
#include "Pilot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Stores.h"
#include "protocol/MessageTable.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vz::test {

/// A client drawn offscreen at 640x1136 with its stores logged in as the player 70001 (castle at (400, 300), in the
/// alliance "TD" with 70002), a running scene, and a clock that moves only when the test says so.
struct WorldStage : testing::Test {
    static constexpr std::int64_t NOW = 1'800'000'000;

    explicit WorldStage(
        const std::string& buildings = R"([{"pos": 4, "bid": 1, "lv": 5}, {"pos": 0, "bid": 7, "lv": 2}])") {
        const std::optional<Incoming> login = table.decode(loginJson(buildings), log);
        if (!login || !login->as<LoginUser::Answer>())
            throw std::runtime_error("the login answer does not decode: " + testing::PrintToString(log.errors()));
        stores.system().setServerTime(NOW);
        stores.setData(*login->as<LoginUser::Answer>());
        scene = &client.director().replace(std::make_unique<Scene>());
        pilot.wait(Pilot::FRAME);
    }

    /// Opens the link to the test's server end.
    void link() {
        client.request().connect("127.0.0.1", server.port(), [] {});
        // The client may find its connection made before this end has taken it.
        for (int frame = 0; frame < 300 && !(client.request().isConnected() && server.accept()); ++frame) {
            server.accept();
            pilot.wait(Pilot::FRAME);
        }
        ASSERT_TRUE(client.request().isConnected() && server.accept());
        (void)server.sent();
    }

    /// A message from the server, heard by the frames that follow.
    void answer(const std::string& json) {
        server.send(json);
        pilot.wait(0.2);
    }

    /// The methods of the commands sent since the last look.
    std::vector<std::string> sentMethods() {
        std::vector<std::string> methods;
        for (const auto& frame : server.sent()) methods.push_back(frame.value("_method", ""));
        return methods;
    }

    void TearDown() override { EXPECT_EQ(log.errors().size(), 0U) << testing::PrintToString(log.errors()); }

    /// A "World.getObjects" answer of the window of `range` round (x, y), as the server writes it.
    void fetched(int x, int y, int range, const std::string& objects) {
        const std::string json = R"({"_method": "World.getObjects", "x": )" + std::to_string(x) + R"(, "y": )" +
                                 std::to_string(y) + R"(, "range": )" + std::to_string(range) + R"(, "objects": [)" +
                                 objects + "]}";
        const std::optional<Incoming> message = table.decode(json, log);
        ASSERT_TRUE(message && message->as<GetWorldObjects::Answer>()) << json;
        const auto& answer = *message->as<GetWorldObjects::Answer>();
        stores.world().addObjects(answer.x, answer.y, answer.range, answer.objects);
    }

    static std::string loginJson(const std::string& buildings) {
        return R"({"_method": "User.login", "_systemTime": 1800000000,
            "user": {"uid": 70001, "nick": "Maren", "lv": 3, "power": 500, "food": 1000, "stone": 800, "metal": 300,
                     "oil": 50, "gold": 90, "flag": 12, "aid": 5, "alv": 4},
            "alliance_members": [70001, 70002],
            "alliances": [{"aid": 5, "name": "Tide", "short": "TD", "flag": 3}],
            "castle": {"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": 5},
            "world_cages": [], "bag": [], "cage": [], "merchant_goods": [],
            "army": [], "march_army": [], "buff_limit": [], "building": )" +
               buildings + "}";
    }

    static std::unique_ptr<Engine> start(Log& log, const ScratchFolder& folder) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto engine =
            Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {640, 1136}, .vsync = false}}, error);
        if (!engine) throw std::runtime_error(error);
        return engine;
    }

    ScratchFolder folder;
    Log log;
    Client client{log, start(log, folder), {}, nullptr};
    Stores& stores = client.stores();
    MessageTable table{MessageTable::Side::client};
    Pilot pilot{client.engine(), {}};
    GameServerPeer server;
    Scene* scene = nullptr;
};

} // namespace vz::test
