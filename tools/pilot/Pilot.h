#pragma once

#include "core/Geometry.h"
#include "engine/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

class Node;

/// Plays the client without hands: one JSON command a line in, one JSON answer a line out. Touches, keys and text
/// go through the same path as the platform's; time moves only when told to, a frame of 1/60 s at a time.
class Pilot {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// The real time that a frame gives a pending download to move on.
    static constexpr int IO_MILLISECONDS = 2;

    /// What only the game knows: where a sea tile stands on screen, and what the native side may call back.
    struct Hooks {
        std::function<std::optional<Vec2>(int x, int y)> tileOnScreen;
        std::function<bool(std::string_view text)> native;
    };

    Pilot(Engine& engine, Hooks hooks);

    /// Carries out one command and says how it went: `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    [[nodiscard]] std::string handle(std::string_view line);

    void wait(double seconds);
    /// Taps the middle of the topmost visible node whose path ends so; false when there is none.
    [[nodiscard]] bool tap(std::string_view path);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    /// Replaces the text of the field being edited; false when no field is being edited.
    [[nodiscard]] bool type(std::string_view text);
    void press(Key key);

    /// The topmost visible node whose path ends so.
    [[nodiscard]] Node* find(std::string_view path) const;
    /// The names of a node's named ancestors and its own, joined by "/".
    [[nodiscard]] static std::string pathOf(const Node& node);

private:
    /// One frame of 1/60 s.
    void tick();
    void touch(input::Touch::Phase phase, Vec2 point);

    Engine& engine_;
    Hooks hooks_;
};

} // namespace vz
