#pragma once

#include "protocol/SocialRecords.h"
#include "view/base/PopupLayer.h"

namespace vz {

class Client;

/// What may be done to one member: promote, demote, kick out, or hand him the leadership. Every button is offered
/// whatever the ranks; the server decides. An answer moves the members between the store's groups and closes the
/// popup.
class Member : public PopupLayer {
public:
    Member(Client& client, AllianceMember member);

private:
    /// The member `uid` holds rank `alv` now; 0 means he is out.
    void updateMember(std::int64_t uid, int alv);

    Client& client_;
    AllianceMember member_;
};

} // namespace vz
