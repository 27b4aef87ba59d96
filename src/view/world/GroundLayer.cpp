/*
 * Keeps a square of tile sprites filled round a centre and recycles them as the centre moves.
 * `initGround` creates the sprites and fills the map from tile to sprite, so it has to run before
 * the first `updateGround`, which finds its spare sprites there. Both lay a tile through
 * `layTile`, which sets the picture, place, depth and map border together.
 */
#include "view/world/GroundLayer.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace vz {
namespace {

/// Neighbouring diamonds overlap a little, so that no seam shows between them.
constexpr double TILE_SCALE = 1.01;
// Two separate tags, because a corner tile carries a border on both axes and each is dropped by
// its own tag.
constexpr int TAG_EDGE_X = 1;
constexpr int TAG_EDGE_Y = 2;

struct Edge {
    Vec2 at;
    bool flipX;
    bool flipY;
};

// The middle of the diamond's side that faces out of the map, in the tile's own box.
constexpr Edge EDGE_X_LOW{{world::TILE_WIDTH * 0.25, world::TILE_HEIGHT * 0.75}, false, false};
constexpr Edge EDGE_X_HIGH{{world::TILE_WIDTH * 0.75, world::TILE_HEIGHT * 0.25}, true, true};
constexpr Edge EDGE_Y_LOW{{world::TILE_WIDTH * 0.75, world::TILE_HEIGHT * 0.75}, true, false};
constexpr Edge EDGE_Y_HIGH{{world::TILE_WIDTH * 0.25, world::TILE_HEIGHT * 0.25}, false, true};

} // namespace

// Half the window's height in tiles at that zoom, rounded up, plus two spare. A window nine tiles
// high gives ceil(4.5) + 2 = 7, a square of 15 by 15 sprites.
GroundLayer::GroundLayer(TextureCache& textures, Size window, double scale)
    : sea_(textures.picture("world/tile1.png")), centre_(textures.picture("world/tile2.png")),
      boundary_(textures.picture("world/boundary.png")),
      displayOffset_(static_cast<int>(std::ceil(window.height / world::TILE_HEIGHT / scale * 0.5)) + 2) {}

void GroundLayer::initGround(int x, int y) {
    // The map holds plain pointers to the children, so both are emptied together.
    removeAllChildren();
    tiles_.clear();
    const int d = displayOffset_;
    tiles_.reserve(static_cast<std::size_t>((2 * d + 1) * (2 * d + 1)));
    for (int i = x - d; i <= x + d; ++i) {
        for (int j = y - d; j <= y + d; ++j) {
            auto& sprite = add<Sprite>();
            sprite.setAnchor({0.5, 0.5});
            sprite.setScale(TILE_SCALE);
            layTile(sprite, i, j);
            tiles_.emplace(keyOf(i, j), &sprite);
        }
    }
    tileX_ = x;
    tileY_ = y;
}

bool GroundLayer::updateGround(int x, int y) {
    if (x == tileX_ && y == tileY_) return false;
    const int d = displayOffset_;
    for (int i = x - d; i <= x + d; ++i) {
        for (int j = y - d; j <= y + d; ++j) {
            if (tiles_.contains(keyOf(i, j))) continue;
            // The point reflection through the middle of the two centres lies in the old square and out of the new.
            const int oldX = tileX_ + x - i;
            const int oldY = tileY_ + y - j;
            const auto found = tiles_.find(keyOf(oldX, oldY));
            Sprite& sprite = *found->second;
            tiles_.erase(found);
            // Uses the old coordinates and runs before `layTile`, which may add a new border under
            // the same tag.
            removeBoundary(sprite, oldX, oldY);
            layTile(sprite, i, j);
            tiles_.emplace(keyOf(i, j), &sprite);
        }
    }
    tileX_ = x;
    tileY_ = y;
    return true;
}

Sprite* GroundLayer::tileSprite(int x, int y) const {
    const auto found = tiles_.find(keyOf(x, y));
    return found == tiles_.end() ? nullptr : found->second;
}

void GroundLayer::layTile(Sprite& sprite, int x, int y) {
    sprite.setPicture(world::isInCenter(x, y) ? centre_ : sea_);
    sprite.setPosition(world::tile2pos(x, y));
    sprite.setZOrder(static_cast<int>(world::getId(x, y)));
    addBoundary(sprite, x, y);
}

void GroundLayer::addBoundary(Sprite& sprite, int x, int y) {
    // The square is not clamped to the map, so tiles outside it are laid too, but without a
    // border.
    if (!world::isInMap(x, y)) return;
    const auto place = [&](const Edge& edge, int tag) {
        auto& border = sprite.add<Sprite>(boundary_);
        border.setAnchor({0.5, 0.5});
        border.setPosition(edge.at);
        border.setFlipped(edge.flipX, edge.flipY);
        border.setTag(tag);
    };
    if (x == 0)
        place(EDGE_X_LOW, TAG_EDGE_X);
    else if (x == world::WORLD_SIZE - 1)
        place(EDGE_X_HIGH, TAG_EDGE_X);
    if (y == 0)
        place(EDGE_Y_LOW, TAG_EDGE_Y);
    else if (y == world::WORLD_SIZE - 1)
        place(EDGE_Y_HIGH, TAG_EDGE_Y);
}

void GroundLayer::removeBoundary(Sprite& sprite, int x, int y) {
    if (!world::isInMap(x, y)) return;
    const auto drop = [&](int tag) {
        if (Node* border = sprite.childByTag(tag)) border->removeFromParent();
    };
    // Must test the same sides as `addBoundary`, or a recycled sprite would carry a border out to
    // open sea.
    if (x == 0 || x == world::WORLD_SIZE - 1) drop(TAG_EDGE_X);
    if (y == 0 || y == world::WORLD_SIZE - 1) drop(TAG_EDGE_Y);
}

} // namespace vz
