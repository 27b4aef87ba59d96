/*
 * Settles the battle of a fleet that has reached a monster, a castle or a camp. Each fight passes
 * the lords' sides from Battle::fight through bury before it builds the mails, so that the reports
 * show the wounded as the hospitals' room has cut them. turnHome comes last, since it takes its
 * speed from the troops that bury has left in the fleet. Loot from a castle lies in the fleet's
 * carried until reachHome credits it.
 */
#include "server/Fleets.h"

#include "protocol/MailMessages.h"
#include "server/FleetSums.h"
#include "server/Growth.h"
#include "server/Quests.h"

#include <algorithm>

namespace vz {

// Battles at sea: a fleet against a monster, a castle or a camp, their fallen and their reports.

using namespace fleet;

namespace {

/// The share of each resource that a won castle attack may carry off.
constexpr std::int64_t LOOT_PERCENT = 10;
/// How long a castle burns after a defeat.
constexpr std::int64_t FIRE_SECONDS = 1800;

} // namespace

void Fleets::fightMonster(MarchRecord& march, const WorldObject& monster) {
    Lord& lord = state_.lord(march.uid);
    Fleet& fleet = state_.fleets[march.id];
    Battle battle = Battle::fight(state_.rules, fleet.troops, monsterStrength(monster.lv));
    bury(lord, battle.attacker, &fleet);
    MailRecord mail{.type = FOLDER_MONSTER,
                    .sub_type = battle.attackerWon ? 601 : 602,
                    .title = {.lv = monster.lv, .x = monster.x, .y = monster.y},
                    .army_attacker = battle.attacker.army};
    if (battle.attackerWon) {
        const MonsterRow* row = state_.rules.monsters.find(monster.lv);
        // True only when this level was not in the set yet, so the first reward is paid once for
        // each level.
        const bool first = lord.monsterKills.insert(monster.lv).second;
        recordDeed(lord, Deed::monster);
        mail.title.first_kill = first;
        if (row) {
            for (const int gid : row->rewardShow) mail.title.reward.push_back({.gid = gid, .num = 1});
        }
        // A gid listed twice counts twice. The goods of a first kill go into the bag as well, but
        // are not added to the mail's list.
        for (const GoodsReward& reward : mail.title.reward) lord.bag[reward.gid] += reward.num;
        if (first && row) {
            for (const GoodsCount& reward : row->firstReward) lord.bag[reward.gid] += reward.num;
        }
        // `monster` refers to the object that the sea drops here, so the mail is filled before and
        // the tile is renewed by the march's own target.
        state_.sea.remove(monster.x, monster.y);
        renewTile(march.to_x, march.to_y);
    }
    sendReport(lord, std::move(mail));
    turnHome(march, battle.attackerWon ? world::MARCH_RESULT_WIN : world::MARCH_RESULT_LOSE);
}

void Fleets::fightCastle(MarchRecord& march, Lord& defender) {
    Lord& attacker = state_.lord(march.uid);
    Fleet& fleet = state_.fleets[march.id];
    // Troops at sea still count in army, so those away are taken off: with 100 owned and 40 away,
    // 60 defend.
    Counts home = defender.army;
    for (const auto& [aid, num] : defender.marchArmy) home[aid] -= num;
    std::erase_if(home, [](const auto& entry) { return entry.second <= 0; });
    Battle battle = Battle::fight(state_.rules, fleet.troops, home);
    bury(attacker, battle.attacker, &fleet);
    bury(defender, battle.defender, nullptr);
    Resources loot;
    if (battle.attackerWon) {
        // The survivors carry off a share of each store, as much as their holds take.
        UserRecord& user = defender.user;
        const Resources share{user.food * LOOT_PERCENT / 100, user.stone * LOOT_PERCENT / 100,
                              user.metal * LOOT_PERCENT / 100, user.oil * LOOT_PERCENT / 100};
        const std::int64_t room = loadOf(state_.rules, Battle::survivors(battle.attacker));
        // When the holds are too small, all four resources shrink by one factor: shares of 100
        // each make 400, and with room for 200, fit is 0.5 and 50 of each are taken. Empty stores
        // give a total of 0 and take the branch without a division.
        const double fit = total(share) > room ? static_cast<double>(room) / static_cast<double>(total(share)) : 1.0;
        const auto cut = [fit](std::int64_t amount) {
            return static_cast<std::int64_t>(static_cast<double>(amount) * fit);
        };
        loot = {cut(share.food), cut(share.stone), cut(share.metal), cut(share.oil)};
        user.food -= loot.food;
        user.stone -= loot.stone;
        user.metal -= loot.metal;
        user.oil -= loot.oil;
        fleet.carried = loot;
        fleet.share = 1;
        if (WorldObject* castle = state_.sea.at(defender.castle.x, defender.castle.y)) {
            // On a castle, mid holds the time when the fire ends, not the id of a march as on a
            // camp or a worked point.
            castle->value |= world::CASTLE_BURNING;
            castle->mid = state_.now() + FIRE_SECONDS;
        }
        renewTile(defender.castle.x, defender.castle.y);
    }
    const MailContent content{
        .attacker = reportOf(attacker), .defencer = reportOf(defender), .resource = amountsOf(loot)};
    const auto report = [&](int subType, const Battle::Side& own) {
        return MailRecord{.type = FOLDER_WAR,
                          .sub_type = subType,
                          .title = {.x = defender.castle.x,
                                    .y = defender.castle.y,
                                    .wound = own.wounded,
                                    .rest = own.rest,
                                    .kill = own.kill,
                                    .lost = own.lost},
                          .content = content,
                          .army_attacker = battle.attacker.army,
                          .army_defencer = battle.defender.army};
    };
    // Each lord gets his own code and his own side's losses: a won attack sends 306 to the
    // attacker and 309 to the defender, a lost one 307 and 308.
    sendReport(attacker, report(battle.attackerWon ? 306 : 307, battle.attacker));
    sendReport(defender, report(battle.attackerWon ? 309 : 308, battle.defender));
    turnHome(march, battle.attackerWon ? world::MARCH_RESULT_VICTORY : world::MARCH_RESULT_LOSE);
}

void Fleets::fightCamp(MarchRecord& march, const WorldObject& camp) {
    Lord& attacker = state_.lord(march.uid);
    Lord* holder = state_.findLord(camp.uid);
    const auto campMarch = state_.marches.find(camp.mid);
    if (!holder || campMarch == state_.marches.end()) return turnHome(march, std::nullopt);
    Fleet& fleet = state_.fleets[march.id];
    Fleet& held = state_.fleets[camp.mid];
    Battle battle = Battle::fight(state_.rules, fleet.troops, held.troops);
    bury(attacker, battle.attacker, &fleet);
    bury(*holder, battle.defender, &held);
    const MailContent content{.attacker = reportOf(attacker), .defencer = reportOf(*holder)};
    const auto report = [&](int subType, const Battle::Side& own) {
        return MailRecord{
            .type = FOLDER_WAR,
            .sub_type = subType,
            .title =
                {.x = camp.x, .y = camp.y, .wound = own.wounded, .rest = own.rest, .kill = own.kill, .lost = own.lost},
            .content = content,
            .army_attacker = battle.attacker.army,
            .army_defencer = battle.defender.army};
    };
    sendReport(attacker, report(battle.attackerWon ? 310 : 311, battle.attacker));
    sendReport(*holder, report(battle.attackerWon ? 313 : 312, battle.defender));
    // finishWork takes the beaten camp off the sea and sends what is left of its fleet home. It
    // must follow the reports, which still read `camp`. After a failed attack the camp stays, with
    // its survivors.
    if (battle.attackerWon) finishWork(campMarch->second);
    turnHome(march, battle.attackerWon ? world::MARCH_RESULT_VICTORY : world::MARCH_RESULT_LOSE);
}

// Hospital room goes to the entries in the order of side.army. With room for 50 and wounds of 30
// and 40, first 30 and then 20 are taken in, and side.wounded falls by 20.
void Fleets::bury(Lord& lord, Battle::Side& side, Fleet* fleet) {
    const auto lose = [](Counts& counts, int aid, std::int64_t num) {
        if ((counts[aid] -= num) <= 0) counts.erase(aid);
    };
    std::int64_t room = woundedRoom(state_, lord);
    for (BattleArmyEntry& entry : side.army) {
        lose(lord.army, entry.aid, entry.lost);
        // Wounded that the hospitals have no room for die of their wounds.
        const std::int64_t taken = std::clamp<std::int64_t>(room, 0, entry.wound);
        side.wounded -= entry.wound - taken;
        entry.wound = taken;
        room -= taken;
        if (taken > 0) lord.wounded[entry.aid] += taken;
        // The fallen of a fleet are no longer away: the dead are gone and the wounded in the hospital.
        if (fleet) {
            // Both counts fall by the same number, because reachHome takes only the fleet's
            // remaining troops off marchArmy: of 100 sent and 30 lost, 70 stay in both, and the
            // return clears the rest.
            lose(lord.marchArmy, entry.aid, entry.lost);
            lose(fleet->troops, entry.aid, entry.lost);
        }
    }
}

} // namespace vz
