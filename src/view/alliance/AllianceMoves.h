#pragma once

#include "protocol/SocialRecords.h"

#include <cstdint>
#include <span>

namespace vz {

class Client;

// What follows when the player's alliance changes, the same from every screen that changes it.

/// The player is a member of `aid` now: every screen of the old state goes, the map is drawn again and the
/// alliance's home screen opens over it.
void enterAlliance(Client& client, std::int64_t aid);
/// The player left his alliance, or it is gone: nobody is an ally any more, and the map shows it.
void leaveAlliance(Client& client);
/// A members answer for the alliance `aid` fills the member store; for the player's own alliance it is also the
/// new list of allies, which the map follows.
void takeMembers(Client& client, std::int64_t aid, std::span<const AllianceMember> members);

} // namespace vz
