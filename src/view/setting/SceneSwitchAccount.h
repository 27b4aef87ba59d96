#pragma once

#include "view/base/SceneBase.h"

#include <string>

namespace vz {

class Client;

/// Moves this device to the game account that another social login keeps, and logs in to it.
class SceneSwitchAccount : public SceneBase {
public:
    explicit SceneSwitchAccount(Client& client);

private:
    void change(const std::string& facebookId);

    Client& client_;
};

} // namespace vz
