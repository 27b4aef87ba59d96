#pragma once

#include "app/TileLink.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"

namespace vz {

/// Where an underlined coordinate of a screen leads: the sea map, when the world scene lives, which goes to the tile
/// and opens what stands there. A screen keeps one for as long as its labels do.
class MapTileLink final : public TileLink {
public:
    explicit MapTileLink(Client& client) : client_(client) {}

    void jumpAndTouch(int x, int y) override {
        if (MapView* map = client_.map()) map->jumpAndTouch(x, y);
    }

private:
    Client& client_;
};

} // namespace vz
