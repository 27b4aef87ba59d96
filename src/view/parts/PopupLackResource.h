#pragma once

#include "model/GoldProxy.h"
#include "view/base/PopupLayer.h"
#include "view/base/Screens.h"

#include <functional>
#include <vector>

namespace vz {

class TextTable;

/// What the player was about to pay for with resources.
enum class LackPurpose { train, upgrade, heal };

/// The resources a player lacks, each with its missing amount, and the gold that makes them up. Its button runs
/// `onConfirm`, the caller's request that pays the difference, and closes; a tap beside it closes it alone.
class PopupLackResource : public PopupLayer {
public:
    PopupLackResource(const Screens& screens, const TextTable& texts, LackPurpose purpose, std::vector<Shortfall> lack,
                      std::function<void()> onConfirm);

    /// Apart from one another, centred as a group.
    static constexpr double CELL_STEP = 96;
};

} // namespace vz
