#pragma once

#include "protocol/SocialRecords.h"
#include "view/base/SceneBase.h"

namespace vz {

class Client;

/// Another alliance's page, as the list to join showed it: a look at its members, and the way in.
class SceneUnionInfo : public SceneBase {
public:
    SceneUnionInfo(Client& client, AllianceSummary alliance);

private:
    Client& client_;
    AllianceSummary alliance_;
};

} // namespace vz
