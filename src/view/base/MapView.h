#pragma once

#include "app/TileLink.h"
#include "protocol/MarchMessages.h"

namespace vz {

/// What the screens may ask of the sea map, which lies on a higher floor: the world scene plugs itself into the
/// client for as long as it lives. As the coordinate links' `TileLink`, it brings a tile to the middle and opens
/// what stands there.
class MapView : public TileLink {
public:
    /// Brings tile (x, y) to the middle of the window and fetches what lies round it.
    virtual void jumpTo(double x, double y) = 0;
    /// Every object of the window drawn afresh, as after joining or leaving an alliance.
    virtual void updateWorld() = 0;
    /// One tile drawn afresh from the object cache.
    virtual void updatePoint(int x, int y) = 0;
    /// The energy that a monster hunt cost, and the view back home: the march screen hears that answer while it
    /// covers the map, and hands it on once it has gone.
    virtual void attackedMonster(const AttackMonster::Answer& answer) = 0;

protected:
    MapView() = default;
    MapView(const MapView&) = default;
    MapView& operator=(const MapView&) = default;
    ~MapView() override = default;
};

} // namespace vz
