/*
 * Turns touches on the map into tiles and opens the menu or popup that belongs there, and passes
 * redraws on to the ground, object and march layers. Window points become tiles through the
 * ground's coordinates, and tiles become points of this node through `tilePoint`. The node tree
 * owns the layers, the menu and the markers; the pointers here only watch them, so each is cleared
 * when its node is taken away. Object and march layers come after construction, and calls that
 * need them do nothing until then.
 */
#include "view/world/World.h"

#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/base/ZOrder.h"
#include "view/march/PopupDrift.h"
#include "view/march/PopupMonster.h"
#include "view/parts/RingIcons.h"
#include "view/world/GroundLayer.h"
#include "view/world/MarchLayer.h"
#include "view/world/ObjectLayer.h"
#include "view/world/PlaceMarker.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/Troop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vz {
namespace {

/// Tiles from the centre, on either axis, within which a single tile's change is drawn at once.
constexpr int POINT_REACH = 16;
/// How far a ring menu reaches from its centre on the screen: its radius, and half an icon's label plate.
constexpr double RING_REACH = RingIcons::RADIUS + 80;

} // namespace

// The content is the map plus one window on every side: a map 5000 wide in a window 1000 wide
// makes 7000, with the map running from 1000 to 6000.
World::World(TextureCache& textures, Size window, world::Tile home)
    : textures_(textures), window_(window), ground_(add<GroundLayer>(textures, window, world::MIN_SCALE)) {
    const Size map = world::getWorldSize();
    setContentSize({map.width + 2 * window.width, map.height + 2 * window.height});
    ground_.setPosition(offset());
    ground_.initGround(home.x, home.y);
    listenForTaps();
}

World::~World() = default;

void World::listenForTaps() {
    // The map's scroll view hears the same touch, so a tap that turns into a drag scrolls as it should.
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              tapStart_ = touch.location;
                              return true;
                          },
                      .moved =
                          [this](const Touch& touch) {
                              if (!tapStart_) return;
                              const Vec2 moved = touch.location - *tapStart_;
                              // Squares are compared, which spares the root: a move of (6, 8)
                              // gives 100 and is still a tap, (8, 8) gives 128 and is not. Once
                              // reset, the tap stays lost even if the finger comes back.
                              if (moved.x * moved.x + moved.y * moved.y > TAP_SLOP * TAP_SLOP) tapStart_.reset();
                          },
                      .ended =
                          [this](const Touch& touch) {
                              if (!tapStart_) return;
                              tapStart_.reset();
                              if (tip_) {
                                  // A tap beside an open menu only closes it.
                                  std::exchange(tip_, nullptr)->removeSelf();
                                  return;
                              }
                              const world::Tile tile = tileAt(touch.location);
                              touchTile(tile.x, tile.y);
                              // A ring menu opens whole: the map slides just far enough that the window does
                              // not cut it.
                              if (!tip_ || !scene_) return;
                              // Only a tap slides the map; a menu that `updateObject` opens afresh
                              // stays where its tile is.
                              const Vec2 shift = ringShift(toWorld(tip_->position()));
                              if (shift.x != 0 || shift.y != 0) {
                                  // To move the menu by `shift`, the point that lies `shift`
                                  // before the centre has to become the centre.
                                  scene_->jumpToCenter(Vec2{window_.width / 2, window_.height / 2} - shift);
                              }
                          },
                      .cancelled = [this](const Touch&) { tapStart_.reset(); }});
}

Vec2 World::ringShift(Vec2 centre) const {
    const auto into = [](double at, double extent) {
        // With a reach of 200 and an extent of 1000, a menu at 50 must move by 150, one at 900 by
        // -100, and one at 500 not at all. The inner `max` keeps the upper bound from falling
        // below the lower one in a small window, where `std::clamp` would be undefined; the menu
        // then stands one reach from the low edge.
        return std::clamp(at, RING_REACH, std::max(RING_REACH, extent - RING_REACH)) - at;
    };
    return {into(centre.x, window_.width), into(centre.y, window_.height)};
}

Vec2 World::center2tile() const {
    const Vec2 centre = ground_.toLocal({window_.width / 2, window_.height / 2});
    return world::pos2tile(centre.x, centre.y);
}

double World::zoom() const {
    const Affine transform = worldTransform();
    // The length of the transformed x unit, which gives the scale even if the node were turned.
    return std::hypot(transform.a, transform.b);
}

world::Tile World::tileAt(Vec2 screen) const {
    const Vec2 at = ground_.toLocal(screen);
    const Vec2 tile = world::pos2tile(at.x, at.y);
    // Whole numbers are tile centres, so this rounds to the nearest. `floor` matters below zero:
    // -0.7 becomes -0.2 and then tile -1, where a bare cast would give 0.
    return {static_cast<int>(std::floor(tile.x + 0.5)), static_cast<int>(std::floor(tile.y + 0.5))};
}

std::optional<Vec2> World::tileOnScreen(int x, int y) const {
    const Vec2 at = toWorld(tilePoint(x, y));
    // The test is on the centre alone, edges included; a tile whose centre is just outside counts
    // as off the screen even if part of it shows.
    if (at.x < 0 || at.y < 0 || at.x > window_.width || at.y > window_.height) return std::nullopt;
    return at;
}

bool World::setTile(int x, int y) {
    const bool changed = ground_.updateGround(x, y);
    // The search through the marches runs only when the centre tile changed, not on every small
    // scroll.
    if (changed && marches_) marches_->updateAllMarches();
    return changed;
}

world::Tile World::getTile() const {
    return ground_.getTile();
}

void World::addObjectLayer(std::unique_ptr<ObjectLayer> layer) {
    // The pointer is taken from the added node, since `layer` is empty after the move.
    objects_ = &addLayer(std::move(layer));
}

MarchLayer& World::addMarchLayer(std::unique_ptr<MarchLayer> layer) {
    marches_ = &addLayer(std::move(layer));
    return *marches_;
}

void World::updateObject() {
    if (!objects_) return;
    const world::Tile centre = getTile();
    objects_->updateObject(centre.x, centre.y, ground_.getDisplayOffset());
    if (!tip_ || !scene_) return;
    const world::Tile tile = tip_->getTile();
    // The stamp tells a replaced record from the one the menu was opened for. Going through
    // `touchTile` lets the new record choose its own kind of menu, so a tile that now holds a
    // monster gets the popup.
    if (scene_->client().stores().world().getStamp(tile.x, tile.y) != tip_->stamp()) touchTile(tile.x, tile.y);
}

void World::updatePoint(int x, int y) {
    const world::Tile centre = getTile();
    // The limit itself is outside: round a centre x of 100, the tiles 85 to 115 are drawn.
    if (!objects_ || std::abs(x - centre.x) >= POINT_REACH || std::abs(y - centre.y) >= POINT_REACH) return;
    objects_->updatePoint(x, y);
}

void World::touchTile(int x, int y) {
    // Comes before every early return below, so an old menu never stays beside a popup or after a
    // tap that acted at once.
    removeTip();
    if (!scene_) return;
    Client& client = scene_->client();
    const WorldObject* object = client.stores().world().getObject(x, y);
    // A sea monster and a drifting wreck have popups of their own instead of a ring menu. They go on the map's own
    // scene: a screen that jumps here is still on top until its pop takes effect.
    if (object && object->oid == world::OBJECT_MONSTER_1) {
        // `create` may give nothing, and then the tap opens nothing.
        if (auto sheet = PopupMonster::create(client, *object)) scene_->addChild(std::move(sheet), Z_POPUP);
        return;
    }
    if (object && object->oid == world::OBJECT_DRIFT_1) {
        scene_->addChild(PopupDrift::create(*object), Z_POPUP);
        return;
    }
    auto menu = std::make_unique<TipLayer>(*this, client, world::Tile{x, y}, object);
    // The constructor has already acted by now. The unused menu is destroyed on return and `tip_`
    // stays null, which tells the tap handler that there is nothing to slide into view.
    if (menu->noShow()) return;
    tip_ = &addChild(std::move(menu));
}

void World::removeTip() {
    // The pointer is cleared before the node goes, so nothing reached during the removal finds a
    // dying menu. This skips the shrinking of `removeSelf`.
    if (tip_) std::exchange(tip_, nullptr)->removeFromParent();
}

void World::placeMarker(PlaceMarker& marker, int x, int y) {
    // The marker gets the tile to test its cells with `occupied_` and the point to stand at;
    // callers read `available` only after this.
    marker.moveTo({x, y}, tilePoint(x, y), occupied_);
}

void World::addTeleport(int x, int y) {
    // A second call replaces the marker, so at most one of the kind is on the map.
    removeTeleport();
    teleport_ = &addChild(std::make_unique<PlaceMarker>(textures_, 3));
    updateTeleport(x, y);
}

void World::updateTeleport(int x, int y) {
    if (!teleport_) return;
    placeMarker(*teleport_, x, y);
    // Copied out of the marker, because `removeTeleport` drops the marker but leaves this answer.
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
    // Kept apart from the relocation's answer, so the two flows do not overwrite each other.
    layoutAvailable_ = layout_->available();
}

void World::removeLayout() {
    if (layout_) layout_->removeFromParent();
    layout_ = nullptr;
}

void World::addMarch(const DrawnMarch& march) {
    if (marches_) marches_->addMarch(march);
}

void World::removeMarch(std::int64_t id) {
    if (marches_) marches_->removeMarch(id);
}

void World::addTroopTip(const std::string& id) {
    // The tile menu goes even when no ship is found for `id`.
    removeTip();
    if (Troop* troop = marches_ ? marches_->getTroop(id) : nullptr) troop->addTip();
}

} // namespace vz
