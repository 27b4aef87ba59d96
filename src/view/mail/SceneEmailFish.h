#pragma once

#include "view/mail/SceneMailFeed.h"

namespace vz {

/// The fish-cage reports: who raided a cage, and how its yield was shared between the raider, the cage and the sea.
class SceneEmailFish final : public SceneMailFeed {
public:
    explicit SceneEmailFish(Client& client);

private:
    void addMail(const MailRecord& mail) override;
};

} // namespace vz
