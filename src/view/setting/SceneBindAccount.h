#pragma once

#include "view/base/SceneBase.h"

#include <optional>
#include <string>

namespace vz {

class Client;

/// Links the game account to a social login, or removes the link it has.
class SceneBindAccount : public SceneBase {
public:
    explicit SceneBindAccount(Client& client);

private:
    void bind(const std::string& facebookId);
    void unbind();

    Client& client_;
    /// The link as it stood when the screen was made.
    std::optional<std::string> linked_;
};

} // namespace vz
