#pragma once

#include "config/WorldUtil.h"
#include "core/Geometry.h"
#include "protocol/AllianceMessages.h"
#include "view/base/SceneBase.h"

#include <array>
#include <optional>

namespace vz {

class Button;
class Client;
class DrawNode;
class LayoutRoot;
class ScrollView;
class Sprite;

/// The whole sea on one picture, with the ports, the own cages and castle, the castles of the alliance, the
/// merchant ship on its way and, on demand, the rings of the isles' levels. A tap on the sea or on a marker glides
/// there and goes to that tile on the map; a tap on a port opens the port. The layers and their toggles stay as
/// they are while the screen lives, also under a port screen opened from it.
class SceneThumbnail : public SceneBase {
public:
    /// Seconds of the glides at the opening and the jump, and from the tap to the map.
    static constexpr double GLIDE = 0.4;
    static constexpr double JUMP_AFTER = 0.6;

    /// The layers, in the order of the menu's toggles.
    enum Layer : std::size_t { ports, cages, allies, zones };

    /// Opens on tile (x, y) of the map's centre.
    SceneThumbnail(Client& client, int x, int y);

    [[nodiscard]] ScrollView& view() { return view_; }
    [[nodiscard]] Size pictureSize() const { return picture_; }
    [[nodiscard]] bool isShown(Layer layer) const { return shown_[layer]; }
    /// The marker of the merchant ship, above the others.
    [[nodiscard]] Sprite& ship() { return *ship_; }

protected:
    void onEnter() override;

private:
    void initMenu();
    void toggle(Layer layer);
    void build(Layer layer);
    void buildPorts();
    void buildCages();
    void buildZones();
    void showAllies(const GetAllianceCoordinates::Answer& answer);
    void showZones();
    /// The ship and its route, from the store as it is now.
    void drawShip();
    /// A marker of a kind ("cage", "ally", "castle") at the tile's point, which jumps there.
    Sprite& addMarker(Node& layer, const char* kind, double x, double y, Vec2 anchor = {0.5, 0.5});
    [[nodiscard]] Vec2 pointOf(double x, double y) const;
    /// A tap on the picture, at a point of the picture, outside every marker.
    void tapped(Vec2 point);
    void jump(Vec2 point, world::Tile tile);

    Client& client_;
    LayoutRoot& root_;
    ScrollView& view_;
    Size picture_;
    double leastZoom_ = 1;
    Node& chart_;
    std::array<Node*, 4> layers_{};
    std::array<bool, 4> shown_{true, true, true, false};
    std::array<bool, 4> built_{};
    std::array<Node*, 4> marks_{};
    Node& menu_;
    Button& menuButton_;
    bool menuOpen_ = false;
    Node* zoneLabels_ = nullptr;
    DrawNode* route_ = nullptr;
    Sprite* ship_ = nullptr;
    std::optional<Vec2> tapOffset_;
    /// A marker took the touch that the picture hears after it.
    bool markerTapped_ = false;
    bool jumping_ = false;
    bool alliesAsked_ = false;
};

} // namespace vz
