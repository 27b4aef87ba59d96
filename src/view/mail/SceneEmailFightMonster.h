#pragma once

#include "view/mail/SceneMailFeed.h"

namespace vz {

struct MonsterRow;

/// The monster fights: the monster, what a win brought (and a first kill besides), and what the fleet lost.
class SceneEmailFightMonster final : public SceneMailFeed {
public:
    explicit SceneEmailFightMonster(Client& client);

private:
    void addMail(const MailRecord& mail) override;
    void showMonster(LayoutRoot& block, const MailRecord& mail, const MonsterRow* monster);
    void addReward(int gid, std::int64_t num);
};

} // namespace vz
