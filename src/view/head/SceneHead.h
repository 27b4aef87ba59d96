#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;
class LayoutRoot;

/// The player's own lord: portrait, name, level with its experience, energy, power and nation, with the popups
/// that change the name, the portrait and the flag for gold, and the way to the settings. It is filled once and
/// then changed only by the answers to those changes.
class SceneHead : public SceneBase {
public:
    explicit SceneHead(Client& client);

    /// The share of a level's experience that the bar shows: full at the top level, whose row asks for none.
    [[nodiscard]] static double expPercent(std::int64_t exp, std::int64_t needed);

private:
    void showPortrait();
    void showNation();

    Client& client_;
    LayoutRoot& root_;
};

} // namespace vz
