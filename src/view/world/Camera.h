#pragma once

#include "config/WorldUtil.h"

#include <functional>
#include <optional>

namespace vz {

class Indicator;
class ScrollView;
class World;

/// How the world scene looks at the map: it brings tiles to the window centre, turns every move of the scroll view
/// into a centre tile for the ground, the coordinate label and the castle arrow, holds the centre on the map, and
/// asks for the objects round the centre once it has moved far enough from the last place asked about.
class Camera {
public:
    /// Tiles that the centre moves on either axis before the objects round it are asked for again.
    static constexpr int FETCH_STEP = 8;

    struct Hooks {
        /// The centre tile changed.
        std::function<void(world::Tile)> moved;
        /// Ask for the objects round this tile.
        std::function<void(world::Tile)> fetch;
    };

    /// Takes over the scroll view's handlers; the view must hold `world` as its content.
    Camera(ScrollView& view, World& world, Hooks hooks);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    void setIndicator(Indicator* indicator) { indicator_ = indicator; }

    /// Centres the tile at once; the scroll handler has run when this returns.
    void jumpTo(double x, double y);
    /// Centres the tile in an animated scroll.
    void scrollTo(double x, double y, double seconds);
    /// Brings a point of the window to its centre.
    void jumpToCenter(Vec2 point);
    /// Asks for the objects round (x, y) unless the last request was for a tile nearer than the fetch step.
    void checkUpdate(int x, int y);

    /// The answer to the last request came.
    void heard() { answered_ = true; }
    /// Asks again for the last centre when its answer was missed, as it is while another screen covers the map.
    void askAgainIfMissed();

private:
    [[nodiscard]] Vec2 offsetFor(double x, double y) const;
    void scrolled();
    void request(world::Tile tile);

    ScrollView& view_;
    World& world_;
    Hooks hooks_;
    Indicator* indicator_ = nullptr;
    std::optional<Vec2> offset_;
    std::optional<world::Tile> last_;
    bool answered_ = true;
};

} // namespace vz
