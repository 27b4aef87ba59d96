#pragma once

#include "view/mail/SceneMailFeed.h"

namespace vz {

/// The gathering reports: where each fleet gathered, and what it brought home.
class SceneEmailGather final : public SceneMailFeed {
public:
    explicit SceneEmailGather(Client& client);

private:
    void addMail(const MailRecord& mail) override;
};

} // namespace vz
