#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Node.h"

namespace vz {

class GroundLayer;
class ObjectLayer;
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

    /// Where a tile's centre lies in this node; fractions of a tile are allowed.
    [[nodiscard]] Vec2 tilePoint(double x, double y) const { return offset() + world::tile2pos(x, y); }

private:
    [[nodiscard]] Vec2 offset() const { return {window_.width, window_.height}; }

    Size window_;
    GroundLayer& ground_;
    ObjectLayer* objects_ = nullptr;
};

} // namespace vz
