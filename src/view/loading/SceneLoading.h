#pragma once

#include "engine/scene/Scene.h"
#include "view/base/Client.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vz {

class LayoutRoot;
class ProgressBar;
class TextBox;

/// Between start-up and the sea: preloads the pictures that the map needs at once, then logs the player in by the
/// account just switched to, the desktop form, or the device identity through the gateway, and hands the whole
/// player state to the stores.
class SceneLoading : public Scene {
public:
    /// The texture and sprite sheet of each picture that the map shows from its first frame.
    static const std::vector<std::pair<std::string, std::string>>& preloads();

    SceneLoading(Client& client, bool switchingAccount);

    /// Remembers the user id and opens the link, whose first message names the player.
    void login(const std::string& host, std::uint16_t port, std::int64_t uid);

private:
    void preload();
    void arrived();
    void logIn();
    void showForm();
    void submitForm();

    Client& client_;
    bool switchingAccount_;
    LayoutRoot& layout_;
    ProgressBar& bar_;
    TextBox& note_;
    std::size_t loaded_ = 0;
};

} // namespace vz
