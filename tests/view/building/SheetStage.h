#pragma once

#include "Pilot.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "protocol/MessageTable.h"
#include "view/base/Client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vz::test {

/// A client logged in from a hand-written answer onto a plain scene, drawn offscreen at 640x853, where a castle
/// sheet is then opened. Its link is down, so a request goes nowhere.
struct SheetStage : testing::Test {
    void TearDown() override { EXPECT_EQ(log.errors().size(), 0U) << testing::PrintToString(log.errors()); }

    /// The lord holds `resources` (JSON fields of his record) and the `buildings` (a JSON list of records), in a
    /// castle of the level given.
    void logIn(std::string_view resources, int castleLevel, std::string_view buildings) {
        const std::string json = fmt::format(R"({{"_method": "User.login", "_systemTime": 1800000000,
            "user": {{"uid": 70001, "nick": "Maren", "lv": 3, "power": 500, "gold": 90, {}}},
            "alliance_members": [], "alliances": [],
            "castle": {{"oid": 2001, "x": 400, "y": 300, "size": 3, "uid": 70001, "lv": {}}},
            "world_cages": [], "bag": [], "cage": [], "merchant_goods": [],
            "building": {}, "army": [], "march_army": [], "buff_limit": []}})",
                                             resources, castleLevel, buildings);
        const std::optional<Incoming> login = table.decode(json, log);
        if (!login || !login->as<LoginUser::Answer>()) throw std::runtime_error("the login answer does not decode");
        client.stores().setData(*login->as<LoginUser::Answer>());
        client.director().replace(std::make_unique<Scene>());
        pilot.wait(Pilot::FRAME);
    }

    static std::unique_ptr<Engine> start(Log& log, const ScratchFolder& folder) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto engine =
            Engine::create(log, {VAZEROZ_PACKAGED, folder / "data", {.size = {640, 853}, .vsync = false}}, error);
        if (!engine) throw std::runtime_error(error);
        return engine;
    }

    std::string text(std::string_view path) {
        const auto* label = dynamic_cast<const Label*>(pilot.find(path));
        return label ? label->text() : "(no label " + std::string(path) + ")";
    }
    Color3 color(std::string_view path) { return pilot.find(path)->color(); }
    /// The widget itself, not one of the unnamed parts drawn over it under the same path.
    template <class T>
    const T& widget(std::string_view path) {
        for (const Node* node = pilot.find(path); node != nullptr; node = node->parent()) {
            if (const auto* found = dynamic_cast<const T*>(node)) return *found;
        }
        throw std::runtime_error("no such widget: " + std::string(path));
    }

    ScratchFolder folder;
    Log log;
    Client client{log, start(log, folder), {}, nullptr};
    MessageTable table{MessageTable::Side::client};
    Pilot pilot{client.engine(), {}};
};

} // namespace vz::test
