#pragma once

#include "config/WorldUtil.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace vz {

class Sprite;
class TextureCache;

/// The sea under the view: a fixed square of tile sprites round the centre tile, in the map pixels of `tile2pos`.
/// When the centre moves, the sprites that leave the square are laid on the tiles that enter it, so that the
/// ground never makes or frees a sprite after it is first filled.
class GroundLayer : public Node {
public:
    /// `scale` is the smallest zoom at which the square must still cover a window of `window`.
    GroundLayer(TextureCache& textures, Size window, double scale);

    /// Half the side of the square, in tiles.
    [[nodiscard]] int getDisplayOffset() const { return displayOffset_; }
    /// Lays the whole square round (x, y) afresh.
    void initGround(int x, int y);
    /// Moves the square; false when (x, y) is the centre already.
    bool updateGround(int x, int y);
    [[nodiscard]] world::Tile getTile() const { return {tileX_, tileY_}; }

    /// The sprite on that tile, or null outside the square.
    [[nodiscard]] Sprite* tileSprite(int x, int y) const;

private:
    [[nodiscard]] static std::int64_t keyOf(int x, int y) {
        return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(y);
    }
    void layTile(Sprite& sprite, int x, int y);
    void addBoundary(Sprite& sprite, int x, int y);
    static void removeBoundary(Sprite& sprite, int x, int y);

    std::optional<Picture> sea_;
    std::optional<Picture> centre_;
    std::optional<Picture> boundary_;
    int displayOffset_;
    std::unordered_map<std::int64_t, Sprite*> tiles_;
    int tileX_ = 0;
    int tileY_ = 0;
};

} // namespace vz
