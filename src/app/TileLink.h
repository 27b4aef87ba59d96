#pragma once

namespace vz {

/// Where an underlined coordinate leads: the sea map, which lies on a higher floor and plugs itself in here.
class TileLink {
public:
    virtual ~TileLink() = default;

    /// Brings tile (x, y) into view and opens what stands on it. The stack is already on its way back to the map's
    /// scene, which is on top once the tap is over, so what this opens goes on the map's scene itself.
    virtual void jumpAndTouch(int x, int y) = 0;

protected:
    TileLink() = default;
    TileLink(const TileLink&) = default;
    TileLink& operator=(const TileLink&) = default;
};

} // namespace vz
