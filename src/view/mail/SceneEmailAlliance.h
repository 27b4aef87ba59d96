#pragma once

#include "view/mail/SceneMailDetail.h"

namespace vz {

struct AllianceSummary;

/// A mail of the alliance folder. An invitation shows the alliance that sends it, looked up once and kept on the
/// mail, with buttons that accept or turn it down.
class SceneEmailAlliance final : public SceneMailDetail {
public:
    SceneEmailAlliance(Client& client, const MailRecord& mail);

private:
    void initUnionInvite(const AllianceSummary& alliance);

    bool drawn_ = false;
};

} // namespace vz
