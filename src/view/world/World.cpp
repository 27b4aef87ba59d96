#include "view/world/World.h"

#include "view/world/GroundLayer.h"

namespace vz {

World::World(TextureCache& textures, Size window, world::Tile home)
    : window_(window), ground_(add<GroundLayer>(textures, window, world::MIN_SCALE)) {
    const Size map = world::getWorldSize();
    setContentSize({map.width + 2 * window.width, map.height + 2 * window.height});
    ground_.setPosition(offset());
    ground_.initGround(home.x, home.y);
}

Vec2 World::center2tile() const {
    const Vec2 centre = ground_.toLocal({window_.width / 2, window_.height / 2});
    return world::pos2tile(centre.x, centre.y);
}

bool World::setTile(int x, int y) {
    return ground_.updateGround(x, y);
}

world::Tile World::getTile() const {
    return ground_.getTile();
}

} // namespace vz
