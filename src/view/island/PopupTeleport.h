#pragma once

#include "view/parts/PlacementOverlay.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vz {

class TextTable;

/// The overlay of a castle relocation: a pale castle at the map's scale over the marker, and a confirm button
/// that shows what the move costs, a relocation item while the player holds one and gold otherwise. The button is
/// grey while the marker stands on a blocked place, and still takes a tap, which the map then refuses.
class PopupTeleport : public PlacementOverlay {
public:
    struct Price {
        /// Relocation items held when the relocation started; with none the move is paid in gold.
        std::int64_t items = 0;
        std::string itemPicture;
        std::int64_t gold = 0;
    };

    PopupTeleport(Screens screens, double zoom, const Price& price, std::function<bool()> available,
                  PlacementActions actions);

protected:
    void onEnter() override;

private:
    void lifted() override;
    void showAvailability();

    std::function<bool()> available_;
};

} // namespace vz
