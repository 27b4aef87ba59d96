#pragma once

#include "protocol/CastleRecords.h"
#include "server/Battle.h"
#include "server/GameState.h"

#include <cstdint>

namespace vz {

/// Fleets at sea: sent out, at work where they arrive (gathering, camping, fighting), and home again, all on the
/// clock. Every change of a fleet is pushed to every player as "March.updated".
class Fleets {
public:
    /// The items that speed a voyage up: a fair wind halves what is left, a gale ends it now.
    static constexpr int FAIR_WIND = 2119;
    static constexpr int GALE_WIND = 2120;

    explicit Fleets(GameState& state) : state_(state) {}

    /// Sends troops from the lord's castle; refused when the troops, the target or his energy do not allow it.
    const MarchRecord& launch(Lord& lord, int type, world::Tile target, const ArmyMap& army);
    /// Calls home the lord's fleet that gathers or camps.
    void recall(const Lord& lord, std::int64_t id);
    [[nodiscard]] const Counts& troopsOf(std::int64_t id) const;
    /// Shortens the voyage of the lord's fleet by the item `gid`; refused for a fleet at work or home.
    const MarchRecord& quicken(const Lord& lord, std::int64_t id, int gid);
    /// Shortens the voyage of the lord's merchant ship by the item `gid`; refused while it lies in port.
    const MerchantMarch& quickenMerchant(const Lord& lord, int gid);
    /// Sends scouts from the lord's castle to another lord's castle, camp or isle; refused for any other target.
    const MarchRecord& sendScouts(Lord& lord, int type, world::Tile target);
    /// Turns the lord's fleet home from where it sails; refused unless it is on its way out with troops.
    void turnBack(const Lord& lord, std::int64_t id);

    /// What has come due by now.
    void advance();

private:
    void arrive(MarchRecord& march);
    void gather(MarchRecord& march, WorldObject& point);
    void fightMonster(MarchRecord& march, const WorldObject& monster);
    void fightCastle(MarchRecord& march, Lord& defender);
    void fightCamp(MarchRecord& march, const WorldObject& camp);
    /// Reports what the scouts saw to their lord, and to the lord they looked at that they came.
    void scout(MarchRecord& march);
    void finishWork(MarchRecord& march);
    void reachHome(std::int64_t id);
    void turnHome(MarchRecord& march, std::optional<int> result);
    void sailAgain(Lord& lord, int type, const Counts& troops);
    /// Takes a battle's fallen from the lord as his client does from the report: all of them from his troops, and
    /// from his fleet when the side was one, and the wounded into the hospitals as far as they have room; the side's
    /// wounded are cut to those.
    void bury(Lord& lord, Battle::Side& side, Fleet* fleet);
    void sendReport(Lord& lord, MailRecord mail);
    void renewTile(int x, int y);
    void announce(const MarchRecord& march);

    GameState& state_;
};

} // namespace vz
