#pragma once

#include "core/Log.h"
#include "engine/base/EventBus.h"
#include "protocol/Incoming.h"
#include "protocol/WorldRecords.h"

#include <optional>

namespace vz {

class PushEffects;
class Stores;
struct MailRecord;
struct UserLevelUp;

/// The player's rank in the alliance changed.
struct GuildInfoUpdated {};

/// Applies the server's pushes, and the answers whose data belongs to a store, to the stores, before any screen
/// hears the message; so every screen finds the stores up to date. Other messages pass untouched, and so does all
/// but "reconnect" before the first login.
class Listener {
public:
    Listener(Stores& stores, EventBus& events, PushEffects& effects, Log& log)
        : stores_(stores), events_(events), effects_(effects), log_(log) {}

    void apply(const Incoming& message);

private:
    void levelUp(const UserLevelUp& push);
    void rankChanged(int alv);
    void kicked();
    void mailArrived(const MailRecord& mail);
    void tileChanged(int x, int y, const std::optional<WorldObject>& object);

    Stores& stores_;
    EventBus& events_;
    PushEffects& effects_;
    Log& log_;
};

} // namespace vz
