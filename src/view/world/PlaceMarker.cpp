/*
 * Builds a diamond of pulsing cells, row by row, and on each move recolours them and works out
 * whether the whole area is free.
 */
#include "view/world/PlaceMarker.h"

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace vz {

namespace {

constexpr double CELL_SCALE = 0.98;
constexpr double BRIGHT = 150.0 / 255;
constexpr double FAINT = 80.0 / 255;
constexpr double PULSE_SECONDS = 0.8;

} // namespace

PlaceMarker::PlaceMarker(TextureCache& textures, int side) : side_(side) {
    // With side 3 the middle is 1: cell (1, 1) lands on the marker's origin and cell (2, 0) one
    // full tile width to its right.
    const int middle = (side - 1) / 2;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            auto cell = std::make_unique<Sprite>(textures.picture("world/tile.png"));
            cell->setAnchor({0.5, 0.5});
            cell->setScale(CELL_SCALE);
            cell->setTag(side * j + i);
            // Tile x + 1 lies half a tile right and down of tile x, tile y + 1 half a tile left and down.
            cell->setPosition({(i - j) * world::TILE_WIDTH / 2.0, (2 * middle - i - j) * world::TILE_HEIGHT / 2.0});
            cell->setOpacity(BRIGHT);
            cell->run(forever(sequence(fadeTo(PULSE_SECONDS, FAINT), fadeTo(PULSE_SECONDS, BRIGHT))));
            cells_.push_back(&addChild(std::move(cell)));
        }
    }
}

void PlaceMarker::moveTo(world::Tile centre, Vec2 position, const Occupied& occupied) {
    tile_ = centre;
    setPosition(position);
    available_ = true;
    const int middle = (side_ - 1) / 2;
    for (int j = 0; j < side_; ++j) {
        for (int i = 0; i < side_; ++i) {
            const int x = centre.x + i - middle;
            const int y = centre.y + j - middle;
            // An empty `occupied` function counts as nothing in the way, so only the map's edge
            // and its centre block a tile.
            const bool free = world::isInMap(x, y) && !world::isInCenter(x, y) && !(occupied && occupied(x, y));
            // One blocked cell makes the whole marker unavailable, but the loop goes on so that
            // every cell gets its colour.
            available_ = available_ && free;
            cells_[static_cast<std::size_t>(side_ * j + i)]->setColor(free ? Color3{0, 255, 0} : Color3{255, 0, 0});
        }
    }
}

} // namespace vz
