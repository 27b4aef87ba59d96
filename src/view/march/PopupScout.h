#pragma once

#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

class Client;

/// Asks whether to send scouts to another lord's castle, camp or resource isle, naming its owner once the server
/// has. Confirming sends the scouts, whether or not the name has come.
class PopupScout : public PopupLayer {
public:
    [[nodiscard]] static std::unique_ptr<PopupScout> create(Client& client, const WorldObject& target);

    /// The march type of scouts sent to this target.
    [[nodiscard]] static int scoutTypeOf(const WorldObject& target);

private:
    PopupScout(Client& client, const WorldObject& target);

    Client& client_;
    WorldObject target_;
};

} // namespace vz
