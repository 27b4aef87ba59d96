#pragma once

#include "protocol/MarchMessages.h"
#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

class Client;

/// The troops of an own fleet or camp, as the server counted them, two to a row.
class PopupTroopInfo : public PopupLayer {
public:
    /// Shown by the map when the answer comes that lists the troops.
    [[nodiscard]] static std::unique_ptr<PopupTroopInfo> create(Client& client, const GetMarchArmy::Answer& answer);

private:
    PopupTroopInfo(Client& client, const GetMarchArmy::Answer& answer);
};

} // namespace vz
