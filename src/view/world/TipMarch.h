#pragma once

#include "engine/scene/Handle.h"
#include "view/base/Layer.h"
#include "view/world/MarchLine.h"

#include <string>

namespace vz {

class Client;
class Troop;

/// The ring menu of a fleet, in the middle of the window over its ship: where the fleet goes and, for the player's
/// own fleets and merchant ship, the troop list, the recall and the speed-up. Any tap beside its icons closes it,
/// and nothing beneath hears that tap.
class TipMarch : public Layer {
public:
    TipMarch(Client& client, Troop& troop);

    /// The ship drops its menu, which then shrinks away.
    void onKeyBack() override;

    [[nodiscard]] const MarchLine& getData() const { return line_; }
    /// The menu's key in the fleet menu table, or empty for a fleet of someone else.
    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] Client& client() { return client_; }

private:
    [[nodiscard]] std::string label() const;
    [[nodiscard]] std::string chooseKey() const;

    Client& client_;
    Handle<Troop> troop_;
    MarchLine line_;
    std::string key_;
};

} // namespace vz
