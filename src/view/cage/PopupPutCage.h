#pragma once

#include "view/parts/PlacementOverlay.h"

#include <memory>

namespace vz {

/// The overlay of a cage placement: a cage at the map's scale over the marker, with arrows that beckon a drag.
class PopupPutCage : public PlacementOverlay {
public:
    PopupPutCage(Screens screens, double zoom, PlacementActions actions);

private:
    void lifted() override;
};

} // namespace vz
