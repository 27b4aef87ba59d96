#pragma once

#include "view/mail/SceneMailDetail.h"

namespace vz {

/// A letter from another lord: its heading, date and words, in the frame that every mail shares.
class SceneEmailChat final : public SceneMailDetail {
public:
    SceneEmailChat(Client& client, const MailRecord& mail);
};

} // namespace vz
