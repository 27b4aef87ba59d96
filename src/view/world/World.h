#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Node.h"
#include "model/MarchView.h"

#include <functional>
#include <optional>

namespace vz {

class GroundLayer;
class MarchLayer;
class ObjectLayer;
class PlaceMarker;
class SceneWorld;
class TextureCache;
class TipLayer;

/// The map node: the scroll view's one content. Its layers stand at (window width, window height) inside it, so
/// that their coordinates are the map pixels of `tile2pos`, and the margins let the edge tiles reach the window
/// centre. Layers added later draw above those added before. A tap on the sea opens what belongs to the tile under
/// the finger, and the placement flows move their markers over it.
class World : public Node {
public:
    /// A finger that strays further than this from where it came down makes no tap.
    static constexpr double TAP_SLOP = 10;

    /// The ground is first laid round `home`, the own castle's anchor.
    World(TextureCache& textures, Size window, world::Tile home);
    ~World() override;

    /// The scene whose stores and services the taps use; until it is set, a tap opens nothing.
    void setScene(SceneWorld& scene) { scene_ = &scene; }
    [[nodiscard]] SceneWorld* getScene() const { return scene_; }

    [[nodiscard]] GroundLayer& ground() { return ground_; }
    /// The layer of the sea's objects, which the map's redraws go to.
    void addObjectLayer(std::unique_ptr<ObjectLayer> layer);
    [[nodiscard]] ObjectLayer* objects() const { return objects_; }
    /// The layer of the fleets, above the objects.
    MarchLayer& addMarchLayer(std::unique_ptr<MarchLayer> layer);
    [[nodiscard]] MarchLayer* marches() const { return marches_; }
    /// Adds a map layer above the ground and those added before it.
    template <class T>
    T& addLayer(std::unique_ptr<T> layer) {
        layer->setPosition(offset());
        return addChild(std::move(layer));
    }

    /// The tile under the window centre, in fractions of a tile.
    [[nodiscard]] Vec2 center2tile() const;
    /// Moves the ground's window; true when the centre tile changed, and then the fleets that show are found anew.
    bool setTile(int x, int y);
    [[nodiscard]] world::Tile getTile() const;
    /// How many window points a map pixel takes now.
    [[nodiscard]] double zoom() const;
    /// The whole tile under a point of the window.
    [[nodiscard]] world::Tile tileAt(Vec2 screen) const;
    /// Where the tile's centre lies in the window, when it lies inside it.
    [[nodiscard]] std::optional<Vec2> tileOnScreen(int x, int y) const;

    /// Draws the objects of the ground's window afresh from the object cache; an open ring menu whose tile now holds
    /// another record than the one it was opened for is opened afresh.
    void updateObject();
    /// Draws one tile afresh when it lies near the centre; a far one is drawn when the window reaches it.
    void updatePoint(int x, int y);

    /// Opens what belongs to the tile: its ring menu, unless the tap acted at once.
    void touchTile(int x, int y);
    /// Closes the open ring menu at once.
    void removeTip();
    [[nodiscard]] TipLayer* tip() const { return tip_; }

    /// What the heads-up display covers along the window's foot and head: how high the foot of a box of the window
    /// must stand, and how low its top, to be clear of it.
    struct HudEdges {
        std::function<double(const Rect& box)> foot;
        std::function<double(const Rect& box)> head;
    };
    void setHudEdges(HudEdges edges) { hudEdges_ = std::move(edges); }
    [[nodiscard]] const HudEdges& hudEdges() const { return hudEdges_; }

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

    void addMarch(const DrawnMarch& march);
    void removeMarch(std::int64_t id);
    /// Closes any tile menu and opens the fleet menu of the march's ship, when the ship is drawn.
    void addTroopTip(const std::string& id);

    /// Where a tile's centre lies in this node; fractions of a tile are allowed.
    [[nodiscard]] Vec2 tilePoint(double x, double y) const { return offset() + world::tile2pos(x, y); }

private:
    [[nodiscard]] Vec2 offset() const { return {window_.width, window_.height}; }
    void listenForTaps();
    /// How far a ring menu round this point of the window must move to lie wholly inside it.
    [[nodiscard]] Vec2 ringShift(Vec2 centre) const;
    void placeMarker(PlaceMarker& marker, int x, int y);

    TextureCache& textures_;
    Size window_;
    GroundLayer& ground_;
    ObjectLayer* objects_ = nullptr;
    MarchLayer* marches_ = nullptr;
    SceneWorld* scene_ = nullptr;
    TipLayer* tip_ = nullptr;
    std::function<bool(int x, int y)> occupied_;
    HudEdges hudEdges_;
    PlaceMarker* teleport_ = nullptr;
    PlaceMarker* layout_ = nullptr;
    bool teleportAvailable_ = false;
    bool layoutAvailable_ = false;
    /// Where the finger of a tap in the making came down.
    std::optional<Vec2> tapStart_;
};

} // namespace vz
