#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;
class LayoutRoot;

/// The game account: whose castle it is, whether a social login keeps it, and the ways to link it, to switch to
/// another account or to start a new game on this device.
class SceneAccount : public SceneBase {
public:
    explicit SceneAccount(Client& client);

protected:
    void onEnter() override;

private:
    void startNewGame();
    void forgetDevice();

    Client& client_;
    LayoutRoot& root_;
    /// As the screen was last entered.
    bool linked_ = false;
    /// The status line's colour in the layout, which an unlinked account shows.
    Color3 statusColor_;
};

} // namespace vz
