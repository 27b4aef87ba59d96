#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;

/// The alliance's settings: its flag, and the way out that the player's rank allows, leaving for a member and
/// dismissal for the leader. It reads the member store once, as the home screen's answers left it.
class SceneUnionManager : public SceneBase {
public:
    explicit SceneUnionManager(Client& client);

    /// What the settings offer to a player of the rank, or before the rank is known, in an alliance of so many.
    enum class Exit { none, leave, dismiss };
    [[nodiscard]] static Exit exitFor(std::optional<int> rank, int members);

private:
    Client& client_;
};

} // namespace vz
