#pragma once

#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

/// A drift on the sea, which holds nothing to show: the map dims until a tap or the back key.
class PopupDrift : public PopupLayer {
public:
    [[nodiscard]] static std::unique_ptr<PopupDrift> create(const WorldObject& drift);

private:
    PopupDrift() = default;
};

} // namespace vz
