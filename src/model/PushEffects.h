#pragma once

#include <string_view>

namespace vz {

/// What the push handler asks of the floors above it: a sound, the way back to the world scene, and logging in
/// afresh when the server asks for it.
class PushEffects {
public:
    virtual void playEffect(std::string_view file) = 0;
    /// Closes every screen over the world scene, and draws its map afresh: what changed there is the player's.
    virtual void popToWorld() = 0;
    /// Closes the link and offers to log in again.
    virtual void reconnect() = 0;

protected:
    ~PushEffects() = default;
};

} // namespace vz
