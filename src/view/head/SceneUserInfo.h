#pragma once

#include "protocol/ProfileMessages.h"
#include "view/base/SceneBase.h"

namespace vz {

class Client;

/// Another lord's profile as the server told it, read-only and never refreshed.
class SceneUserInfo : public SceneBase {
public:
    SceneUserInfo(Client& client, const GetUserInfo::Answer& lord);
};

} // namespace vz
