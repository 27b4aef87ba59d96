#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Node.h"

#include <functional>

namespace vz {

class Sprite;
class TextureCache;

/// A pulsing marker of `side` by `side` tiles round a centre tile, on the map node: each cell green where the tile
/// is free and red where it is not. The relocation marker is 3 tiles a side, the placement marker one.
class PlaceMarker : public Node {
public:
    /// Whether something covers a tile of the sea, as far as the client knows.
    using Occupied = std::function<bool(int x, int y)>;

    PlaceMarker(TextureCache& textures, int side);

    /// Stands on tile (x, y), which lies at `position` in the map node, and colours every cell afresh.
    void moveTo(world::Tile centre, Vec2 position, const Occupied& occupied);
    [[nodiscard]] world::Tile tile() const { return tile_; }
    /// Every cell was free at the last move.
    [[nodiscard]] bool available() const { return available_; }

private:
    int side_;
    std::vector<Sprite*> cells_;
    world::Tile tile_;
    bool available_ = false;
};

} // namespace vz
