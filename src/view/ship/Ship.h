#pragma once

#include "engine/scene/Sprite.h"

namespace vz {

class Engine;

/// A ship on the sea with its wake, facing one of eight ways: 0 east, then clockwise on the screen to 7 north-east.
/// Merchant, scout and war ships differ in their pictures and in where their wakes trail.
class Ship : public Node {
public:
    enum class Kind { merchant, scout, war };

    /// The kind that sails a march of this type.
    [[nodiscard]] static Kind kindOf(int marchType);
    /// The picture drawn for a way of facing, and whether it is mirrored: only five ways have pictures of their own.
    struct Picture {
        int number;
        bool mirrored;
    };
    [[nodiscard]] static Picture getDirectionId(int direction);

    Ship(Engine& engine, Kind kind);

    void play(int direction);

private:
    Engine& engine_;
    Kind kind_;
    Node* wake_;
    Sprite* wakePicture_;
    Sprite* picture_;
};

} // namespace vz
