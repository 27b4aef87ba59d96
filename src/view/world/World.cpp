#include "view/world/World.h"

#include "view/world/GroundLayer.h"
#include "view/world/ObjectLayer.h"
#include "view/world/PlaceMarker.h"

#include <cstdlib>

namespace vz {
namespace {

/// Tiles from the centre, on either axis, within which a single tile's change is drawn at once.
constexpr int POINT_REACH = 16;

} // namespace

World::World(TextureCache& textures, Size window, world::Tile home)
    : window_(window), textures_(textures), ground_(add<GroundLayer>(textures, window, world::MIN_SCALE)) {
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

void World::addObjectLayer(std::unique_ptr<ObjectLayer> layer) {
    objects_ = &addLayer(std::move(layer));
}

void World::updateObject() {
    if (!objects_) return;
    const world::Tile centre = getTile();
    objects_->updateObject(centre.x, centre.y, ground_.getDisplayOffset());
}

void World::updatePoint(int x, int y) {
    const world::Tile centre = getTile();
    if (!objects_ || std::abs(x - centre.x) >= POINT_REACH || std::abs(y - centre.y) >= POINT_REACH) return;
    objects_->updatePoint(x, y);
}

void World::placeMarker(PlaceMarker& marker, int x, int y) {
    marker.moveTo({x, y}, tilePoint(x, y), occupied_);
}

void World::addTeleport(int x, int y) {
    removeTeleport();
    teleport_ = &addChild(std::make_unique<PlaceMarker>(textures_, 3));
    updateTeleport(x, y);
}

void World::updateTeleport(int x, int y) {
    if (!teleport_) return;
    placeMarker(*teleport_, x, y);
    teleportAvailable_ = teleport_->available();
}

void World::removeTeleport() {
    if (teleport_) teleport_->removeFromParent();
    teleport_ = nullptr;
}

void World::addLayout(int x, int y) {
    removeLayout();
    layout_ = &addChild(std::make_unique<PlaceMarker>(textures_, 1));
    updateLayout(x, y);
}

void World::updateLayout(int x, int y) {
    if (!layout_) return;
    placeMarker(*layout_, x, y);
    layoutAvailable_ = layout_->available();
}

void World::removeLayout() {
    if (layout_) layout_->removeFromParent();
    layout_ = nullptr;
}

} // namespace vz
