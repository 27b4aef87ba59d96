#pragma once

#include "view/mail/SceneMailDetail.h"

#include <vector>

namespace vz {

struct GoodsReward;

/// A letter of the system folder: its heading and date, the advisor who signs it, the body, and the attachments
/// with a button that claims them once.
class SceneEmailSystem final : public SceneMailDetail {
public:
    SceneEmailSystem(Client& client, const MailRecord& mail);

private:
    void initSystemEmail(const MailRecord& mail);
    void addAttachments(const std::vector<GoodsReward>& rewards);
    void addAttachment(Node& row, const GoodsReward& reward, double x);
    void claimed(const std::vector<GoodsReward>& rewards);

    Button* claim_ = nullptr;
};

} // namespace vz
