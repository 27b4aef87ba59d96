#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Node.h"

#include <functional>

namespace vz {

class GroundLayer;
class ObjectLayer;
class PlaceMarker;
class TextureCache;

/// The map node: the scroll view's one content. Its layers stand at (window width, window height) inside it, so
/// that their coordinates are the map pixels of `tile2pos`, and the margins let the edge tiles reach the window
/// centre. Layers added later draw above those added before.
class World : public Node {
public:
    /// The ground is first laid round `home`, the own castle's anchor.
    World(TextureCache& textures, Size window, world::Tile home);

    [[nodiscard]] GroundLayer& ground() { return ground_; }
    /// The layer of the sea's objects, which the map's redraws go to.
    void addObjectLayer(std::unique_ptr<ObjectLayer> layer);
    [[nodiscard]] ObjectLayer* objects() { return objects_; }
    /// Adds a map layer above the ground and those added before it.
    template <class T>
    T& addLayer(std::unique_ptr<T> layer) {
        layer->setPosition(offset());
        return addChild(std::move(layer));
    }

    /// The tile under the window centre, in fractions of a tile.
    [[nodiscard]] Vec2 center2tile() const;
    /// Moves the ground's window; true when the centre tile changed.
    bool setTile(int x, int y);
    [[nodiscard]] world::Tile getTile() const;

    /// Draws the objects of the ground's window afresh from the object cache.
    void updateObject();
    /// Draws one tile afresh when it lies near the centre; a far one is drawn when the window reaches it.
    void updatePoint(int x, int y);

    /// What the markers ask of the object cache: whether something covers a tile.
    void setOccupied(std::function<bool(int x, int y)> occupied) { occupied_ = std::move(occupied); }
    /// The 3 by 3 relocation marker round a centre tile, while a relocation runs.
    void addTeleport(int x, int y);
    void updateTeleport(int x, int y);
    void removeTeleport();
    /// All nine cells were free at the last update; it stays readable once the marker is gone.
    [[nodiscard]] bool teleportAvailable() const { return teleportAvailable_; }
    /// The one-tile placement marker, while a cage or a building is placed.
    void addLayout(int x, int y);
    void updateLayout(int x, int y);
    void removeLayout();
    [[nodiscard]] bool layoutAvailable() const { return layoutAvailable_; }

    /// Where a tile's centre lies in this node; fractions of a tile are allowed.
    [[nodiscard]] Vec2 tilePoint(double x, double y) const { return offset() + world::tile2pos(x, y); }

private:
    [[nodiscard]] Vec2 offset() const { return {window_.width, window_.height}; }

    void placeMarker(PlaceMarker& marker, int x, int y);

    Size window_;
    TextureCache& textures_;
    GroundLayer& ground_;
    ObjectLayer* objects_ = nullptr;
    std::function<bool(int x, int y)> occupied_;
    PlaceMarker* teleport_ = nullptr;
    PlaceMarker* layout_ = nullptr;
    bool teleportAvailable_ = false;
    bool layoutAvailable_ = false;
};

} // namespace vz
