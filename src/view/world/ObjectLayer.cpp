/*
 * Keeps one entry for each drawn object, keyed by the tile id of its anchor, and turns the store's
 * records into nodes. ObjectPictures makes the picture and the plate; this layer places them, the
 * picture among its own children and the plate on the label layer. A redraw removes the old entry
 * first and builds a new one, so nodes are not updated in place. Castles and cages with a fish
 * then get their extras from the helper members.
 */
#include "view/world/ObjectLayer.h"

#include "config/WorldUtil.h"
#include "engine/action/Actions.h"
#include "engine/action/Easing.h"
#include "engine/platform/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/effect/Fly.h"

namespace vz {

namespace {

/// Above every object, whose z is at most the largest tile id.
constexpr int LABEL_LAYER_Z = world::WORLD_SIZE * world::WORLD_SIZE;
constexpr int THRONE_TILE = 600;

/// An object of more than two tiles a side is drawn at the depth of its centre tile, so that it hides what lies
/// behind its middle and not only behind its corner.
int depthOf(const WorldObject& object) {
    // Size 3 moves the depth one tile along both axes, size 5 two; sizes 1 and 2 keep the anchor's
    // depth.
    const int centre = object.size > 2 ? object.size / 2 : 0;
    return static_cast<int>(world::getId(object.x + centre, object.y + centre));
}

} // namespace

ObjectLayer::ObjectLayer(Client& client)
    : client_(client), stores_(client.stores()), pictures_(client), ownCastle_(client, *this),
      answers_(client, *this, ownCastle_), cageIcons_(client, *this) {
    labelLayer_ = &addChild(std::make_unique<Node>(), LABEL_LAYER_Z);
    auto throne = std::make_unique<Sprite>(client_.engine().textures().picture("world/throne.png"));
    throne->setAnchor({0.5, 0.5});
    throne->setPosition(world::tile2pos(THRONE_TILE, THRONE_TILE));
    addChild(std::move(throne), static_cast<int>(world::getId(THRONE_TILE, THRONE_TILE)));
}

ObjectLayer::~ObjectLayer() = default;

void ObjectLayer::addObject(const WorldObject& object) {
    const std::int64_t id = world::getId(object.x, object.y);
    // Comes before the drawing, so an object that has no picture still clears what stood on its
    // tile.
    removeObjectById(id);
    auto drawing = pictures_.draw(object);
    if (!drawing) return;

    // Moves from the anchor tile to the middle of the footprint: 0 for size 1, 0.5 for size 2, 1
    // for size 3.
    const double half = (object.size - 1) / 2.0;
    Vec2 position = world::tile2pos(object.x + half, object.y + half);
    if (object.oid == world::OBJECT_METAL || object.oid == world::OBJECT_OIL || object.oid == world::OBJECT_CAMP) {
        position.y += 25;
        drawing->picture->setScale(0.9);
    }
    drawing->picture->setPosition(position);
    Entry entry{object, &addChild(std::move(drawing->picture), depthOf(object)), nullptr};
    if (drawing->plate) {
        drawing->plate->setPosition(position + drawing->plateOffset);
        entry.label = &labelLayer_->addChild(std::move(drawing->plate), static_cast<int>(id));
    }
    objects_.emplace(id, entry);
    if (object.oid == world::OBJECT_CASTLE) announceCastle(object, *entry.node);
    if (drawing->fish) {
        // The callback takes the coordinates by value, because the object is a reference that may
        // be gone when it runs.
        cageIcons_.dress(object, *entry.node, *drawing->fish,
                         [this, x = object.x, y = object.y] { updatePoint(x, y); });
    }
}

void ObjectLayer::announceCastle(const WorldObject& castle, Node& picture) {
    const bool own = castle.uid != 0 && stores_.user().getUid() == castle.uid;
    const std::int64_t now = stores_.system().getServerTime();
    if (own) ownCastle_.initBuilding(picture);
    // Runs on each redraw, so a castle still burning restarts this whole step. The picture is set
    // up by initBuilding before the fire is added.
    if (own && world::castleBurning(static_cast<int>(castle.value), castle.mid, now)) {
        ownCastle_.burnBuildings(picture);
        client_.engine().audio().playMusic("sound/music_baseOnFire.ogg", true);
        stores_.world().setOnFireTime(castle.mid);
        client_.events().dispatch(CityOnFire{});
    }
    client_.events().dispatch(WoundedAdded{});
}

void ObjectLayer::removeObjectById(std::int64_t id) {
    const auto found = objects_.find(id);
    if (found == objects_.end()) return;
    // Must precede the map's erase, since the entry is a reference into the map.
    erase(id, found->second);
    objects_.erase(found);
}

void ObjectLayer::erase(std::int64_t id, const Entry& entry) {
    entry.node->removeFromParent();
    // The label hangs on the label layer, so removing the picture does not take it along.
    if (entry.label) entry.label->removeFromParent();
    cageIcons_.forget(id);
}

void ObjectLayer::removeObject(int x, int y) {
    removeObjectById(world::getId(x, y));
}

void ObjectLayer::updatePoint(int x, int y) {
    if (const WorldObject* object = stores_.world().getObject(x, y, true)) {
        addObject(*object);
    } else {
        removeObjectById(world::getId(x, y));
    }
}

void ObjectLayer::updateObject(int cx, int cy, int d) {
    // The test also removes the nodes of what it drops; that is possible here because erase leaves
    // objects_ itself alone. An object is judged by its anchor, even if its footprint reaches into
    // the window.
    std::erase_if(objects_, [&](const auto& item) {
        const WorldObject& object = item.second.data;
        if (object.x >= cx - d && object.x <= cx + d && object.y >= cy - d && object.y <= cy + d) return false;
        erase(item.first, item.second);
        return true;
    });
    // Clamped to the map: cx 2 with d 5 runs from 0 to 7. Each tile is updated, so drawings whose
    // object has left the store go too.
    for (int x = std::max(cx - d, 0); x <= std::min(cx + d, WorldObject::MAX_COORDINATE); ++x) {
        for (int y = std::max(cy - d, 0); y <= std::min(cy + d, WorldObject::MAX_COORDINATE); ++y) updatePoint(x, y);
    }
}

void ObjectLayer::playCageJoint(int x, int y) {
    playCageSign(x, y, {128, 64}, 100, "icon/img_foodUp.png");
}

void ObjectLayer::playCageDisjoint(int x, int y) {
    playCageSign(x, y, {128, 164}, -100, "icon/img_foodDown.png");
}

void ObjectLayer::playCageSign(int x, int y, Vec2 from, double rise, const std::string& sign) {
    const Entry* cage = entry(world::getId(x, y));
    if (cage == nullptr) return;
    Node& picture = *cage->node;
    // Ends on scale 1, which is the scale addObject leaves a cage with.
    picture.run(sequence(scaleTo(0.2, 1.1), scaleTo(2, 1, ease::elasticOut)));
    if (Fly* fly = Fly::create(client_.director(), picture.toWorld(from), rise)) {
        fly->add<Sprite>(client_.engine().textures().picture(sign));
    }
}

// The pointer holds until the tile is redrawn or removed; adding other entries does not move it.
const ObjectLayer::Entry* ObjectLayer::entry(std::int64_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : &found->second;
}

} // namespace vz
