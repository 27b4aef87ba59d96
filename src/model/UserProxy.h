#pragma once

#include "engine/base/EventBus.h"
#include "protocol/Totals.h"
#include "protocol/UserRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vz {

/// A resource total, the gold or the power changed; `value` is the new total less the old.
struct ResourceChanged {
    std::string_view key;
    std::int64_t value = 0;
};

/// The castle reached a level that unlocks new features.
struct CastleLevelUp {};

/// The player's own record. Every update takes a new total: a caller that receives an amount adds the current value
/// first. Before the first login only `getUid` means anything.
class UserProxy {
public:
    explicit UserProxy(EventBus& events) : events_(&events) {}

    /// The record of a login answer; the castle level is set apart, from the castle.
    void setData(const UserRecord& record);

    [[nodiscard]] std::optional<std::int64_t> getUid() const;
    [[nodiscard]] const UserRecord& record() const { return record_; }
    [[nodiscard]] const std::string& getNick() const { return record_.nick; }
    [[nodiscard]] int getHead() const { return record_.head; }
    [[nodiscard]] const std::string& getHeadUrl() const { return record_.head_url; }
    [[nodiscard]] std::int64_t getExp() const { return record_.exp; }
    [[nodiscard]] int getEnergy() const { return record_.energy; }
    [[nodiscard]] std::optional<std::int64_t> getEnergyTime() const { return record_.energy_time; }
    [[nodiscard]] std::int64_t getFood() const { return record_.food; }
    [[nodiscard]] std::int64_t getStone() const { return record_.stone; }
    [[nodiscard]] std::int64_t getMetal() const { return record_.metal; }
    [[nodiscard]] std::int64_t getOil() const { return record_.oil; }
    [[nodiscard]] std::int64_t getWater() const { return record_.water; }
    [[nodiscard]] std::int64_t getGold() const { return record_.gold; }
    [[nodiscard]] std::int64_t getPower() const { return record_.power; }
    [[nodiscard]] int getUserLevel() const { return record_.lv; }
    [[nodiscard]] int getCastleLevel() const { return record_.castleLevel; }
    [[nodiscard]] std::int64_t getAllianceId() const { return record_.aid; }
    [[nodiscard]] int getAllianceRank() const { return record_.alv; }
    /// The nation flag, and the alliance's flag: two fields, so that the alliance screens leave the nation alone.
    [[nodiscard]] int getFlag() const { return record_.flag; }
    [[nodiscard]] int getUnionFlag() const { return unionFlag_; }

    void setNick(std::string nick) { record_.nick = std::move(nick); }
    void setHead(int head) { record_.head = head; }
    void setAllianceId(std::int64_t aid) { record_.aid = aid; }
    void setFlag(int flag) { record_.flag = flag; }
    void setUnionFlag(int flag) { unionFlag_ = flag; }

    void updateFood(std::optional<std::int64_t> total) { update(record_.food, "food", total); }
    void updateStone(std::optional<std::int64_t> total) { update(record_.stone, "stone", total); }
    void updateMetal(std::optional<std::int64_t> total) { update(record_.metal, "metal", total); }
    void updateOil(std::optional<std::int64_t> total) { update(record_.oil, "oil", total); }
    void updateWater(std::optional<std::int64_t> total) { update(record_.water, "water", total); }
    void updateGold(std::optional<std::int64_t> total) { update(record_.gold, "gold", total); }
    void updatePower(std::optional<std::int64_t> total) { update(record_.power, "power", total); }
    void updateExp(std::optional<std::int64_t> exp);
    void updateUserLevel(std::optional<int> lv);
    void updateEnergy(int energy, std::optional<std::int64_t> energyTime = {});
    void setCastleLevel(int level);

    /// Every total that an answer brings, each announced as its own update would.
    void apply(const Totals& totals);

private:
    void update(std::int64_t& field, std::string_view key, std::optional<std::int64_t> total);

    EventBus* events_;
    bool loggedIn_ = false;
    UserRecord record_;
    int unionFlag_ = 0;
};

} // namespace vz
