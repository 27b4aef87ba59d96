#pragma once

#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

class Client;
class LayoutRoot;
struct MonsterRow;

/// A sea monster's sheet: its name and level, its picture with one of its two remarks, the goods that beating it
/// may bring, and the attack, which leads to the march screen.
class PopupMonster : public PopupLayer {
public:
    /// Null for a level that the monster table does not have.
    [[nodiscard]] static std::unique_ptr<PopupMonster> create(Client& client, const WorldObject& monster);

    /// The reward slots of the sheet.
    static constexpr int REWARD_SLOTS = 4;

private:
    PopupMonster(Client& client, const WorldObject& monster, const MonsterRow& row);

    void showRewards(const MonsterRow& row);
    void attack();

    Client& client_;
    WorldObject monster_;
    LayoutRoot& root_;
};

} // namespace vz
