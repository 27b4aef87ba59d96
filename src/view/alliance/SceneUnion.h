#pragma once

#include "view/base/SceneBase.h"

#include <optional>

namespace vz {

class Client;
class ImageView;
class LayoutRoot;

/// The home of the player's alliance: its flag, name and leader, fetched afresh at every opening, and the ways to
/// invite lords, see the members and open the settings. The leader changes the flag from here.
class SceneUnion : public SceneBase {
public:
    explicit SceneUnion(Client& client);

private:
    void tapFlag();

    Client& client_;
    LayoutRoot& root_;
    ImageView& flag_;
    /// The player's rank by this screen's members answer; unknown until it comes.
    std::optional<int> ownRank_;
};

} // namespace vz
