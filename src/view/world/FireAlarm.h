#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace vz {

class Button;
class Client;
class LayoutRoot;

/// The button of a burning castle, shown while the own castle's fire lasts. Once the fire's time has passed the
/// button goes and the world's music comes back, whether the fire burned out under another screen or here.
class FireAlarm {
public:
    /// `root` is the loaded heads-up display, which keeps the subscription and the timer.
    FireAlarm(Client& client, LayoutRoot& root);
    FireAlarm(const FireAlarm&) = delete;
    FireAlarm& operator=(const FireAlarm&) = delete;

    /// The button and the music from the fire time of the world store and the server clock.
    void refresh();

private:
    Client& client_;
    Node& root_;
    Button& button_;
    std::optional<ActionId> burnOut_;
};

} // namespace vz
