#pragma once

#include "view/parts/PlacementOverlay.h"

namespace vz {

/// The overlay of a building placement: the chosen kind at the map's scale over the marker on its slot. The slot
/// is fixed, so nothing beckons a drag.
class PopupPutBuild : public PlacementOverlay {
public:
    PopupPutBuild(Screens screens, int bid, double zoom, PlacementActions actions);
};

} // namespace vz
