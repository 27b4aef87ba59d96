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
    explicit Fleets(GameState& state) : state_(state) {}

    /// Sends troops from the lord's castle; refused when the troops, the target or his energy do not allow it.
    const MarchRecord& launch(Lord& lord, int type, world::Tile target, const ArmyMap& army);
    /// Calls home the lord's fleet that gathers or camps.
    void recall(const Lord& lord, std::int64_t id);
    [[nodiscard]] const Counts& troopsOf(std::int64_t id) const;

    /// What has come due by now.
    void advance();

private:
    void arrive(MarchRecord& march);
    void gather(MarchRecord& march, WorldObject& point);
    void fightMonster(MarchRecord& march, const WorldObject& monster);
    void fightCastle(MarchRecord& march, Lord& defender);
    void fightCamp(MarchRecord& march, const WorldObject& camp);
    void finishWork(MarchRecord& march);
    void reachHome(std::int64_t id);
    void turnHome(MarchRecord& march, std::optional<int> result);
    void sailAgain(Lord& lord, int type, const Counts& troops);
    /// Takes a battle's fallen from the lord as his client does from the report: the dead from his troops, and
    /// from his fleet when the side was one, the wounded into the hospital.
    void bury(Lord& lord, const Battle::Side& side, Fleet* fleet);
    void sendReport(Lord& lord, MailRecord mail);
    void renewTile(int x, int y);
    void announce(const MarchRecord& march);

    GameState& state_;
};

} // namespace vz
