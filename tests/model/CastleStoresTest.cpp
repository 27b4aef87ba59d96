/*
 * Checks the stores behind a castle: buildings, troops, wounded and buffs, and the capacities
 * worked out from them. A test loads a store with setData, changes it through the store's own
 * update calls and reads the result back. Announcements are caught by record, which has to be
 * called before the change it should see. Job times are measured against a server clock that the
 * fixture sets to 1000, while buff checks are handed the time as an argument.
 */
#include "StoreFixture.h"
#include "model/Capacities.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// The defaults give an idle building of level 1. In these tests status 1 is an upgrade and 2 is
// the building's own work, such as healing in building 7; begin and end matter only with one of
// those.
BuildingRecord building(int pos, int bid, int lv = 1, int status = 0, std::int64_t begin = 0, std::int64_t end = 0) {
    return {pos, bid, lv, status, begin, end};
}

class CastleStores : public StoreTest {
protected:
    // Fixes the time that job times count from, so an end of 1600 leaves 600 and an end of 400 is
    // already past.
    void SetUp() override { stores.system().setServerTime(1000); }
};

TEST_F(CastleStores, FindSlotsAndBuildings) {
    BuildingProxy& castle = stores.building();
    std::vector<BuildingRecord> built;
    for (int pos = 0; pos < 8; ++pos) built.push_back(building(pos, pos == 4 ? 1 : 3, 30));
    castle.setData(built);
    EXPECT_EQ(castle.getEmptyPos(), 8);
    // Eight buildings at level 30 do not reach level 30 while slot 8 is empty. Once a level 29
    // building fills it, the castle reaches 29 but not 30, so the lowest one decides.
    EXPECT_FALSE(castle.isReachToLevel(30));
    castle.addBuilding(building(8, 7, 29));
    EXPECT_EQ(castle.getEmptyPos(), std::nullopt);
    EXPECT_TRUE(castle.isReachToLevel(29));
    EXPECT_FALSE(castle.isReachToLevel(30));

    castle.setData({building(5, 3), building(6, 3), building(7, 3), building(8, 3)});
    // Slots 0 to 4 are all free here and the answer is 4, so callers must not expect the lowest
    // free number.
    EXPECT_EQ(castle.getEmptyPos(), 4);

    castle.setData({building(0, 3, 9, 2), building(1, 3, 7), building(2, 3, 8), building(3, 5, 20)});
    // The answer is a position, not a level. The level 9 building at 0 is busy with status 2 and
    // is passed over, which leaves level 8 at position 2 ahead of level 7 at position 1.
    EXPECT_EQ(castle.getMaxLevelBuildByBid(3), 2);
    EXPECT_EQ(castle.getCanTrainBuildByArmy(8011), 3);
    EXPECT_EQ(castle.getMaxLevelBuildByBid(7), std::nullopt);
}

TEST_F(CastleStores, JobTimesNameTheirSpeedUps) {
    const BuildingProxy& castle = stores.building();
    // The clock stands at 1000, so 1600 - 1000 leaves 600 of a total of 1600 - 900 = 700.
    const JobTime upgrading = castle.getTimeInfo(building(0, 8, 1, 1, 900, 1600));
    EXPECT_EQ(upgrading.left, 600);
    EXPECT_EQ(upgrading.total, 700);
    EXPECT_EQ(upgrading.goldMethod, "Building.accelerateByGold");
    // Status 2 names a method by the kind of building: Barrack for 2 and Hospital for 7, where
    // status 1 gave Building.
    EXPECT_EQ(castle.getTimeInfo(building(0, 2, 1, 2, 900, 1600)).propsMethod, "Barrack.accelerateByProps");
    EXPECT_EQ(castle.getTimeInfo(building(0, 7, 1, 2, 900, 1600)).goldMethod, "Hospital.accelerateByGold");

    // A job that ended at 400 has nothing left rather than -600, but keeps its total of 300 and
    // still counts as a job.
    const JobTime over = castle.getTimeInfo(building(0, 7, 1, 2, 100, 400));
    EXPECT_EQ(over.left, 0);
    EXPECT_EQ(over.total, 300);
    // Neither of these has a job to speed up: the first is idle, and building 8 has no work of its
    // own that status 2 could stand for. Both times are 0 and both method names empty.
    for (const BuildingRecord& idle : {building(0, 3), building(0, 8, 1, 2, 900, 1600)}) {
        const JobTime none = castle.getTimeInfo(idle);
        EXPECT_EQ(none.left + none.total, 0);
        EXPECT_THAT(none.goldMethod, IsEmpty());
        EXPECT_THAT(none.propsMethod, IsEmpty());
    }
}

TEST_F(CastleStores, TheMainBuildingAnnouncesEveryChangeAndTheLordsCastleLevelFollowsIt) {
    auto& changed = record<CastleLevelChanged>();
    stores.building().setData({building(4, 1, 5), building(0, 3)});
    // The level stays at 5 and only the upgrade begins, yet this is announced. The two updates
    // below add nothing: one is for another kind of building, the other for a position that holds
    // none, and it does not create one there.
    stores.building().updateBuilding(building(4, 1, 5, 1, 900, 1600));
    stores.building().updateBuilding(building(0, 3, 2));
    stores.building().updateBuilding(building(8, 1, 2));
    EXPECT_THAT(changed, SizeIs(1));
    EXPECT_EQ(stores.building().getBuildingByPos(8), nullptr);
    stores.building().updateBuilding(building(4, 1, 6));
    EXPECT_EQ(stores.user().getCastleLevel(), 6);
}

TEST_F(CastleStores, HospitalsShareOneHealJobAndTakeItsNewTimesTogether) {
    BuildingProxy& castle = stores.building();
    castle.setData({building(0, 7, 3, 2, 900, 2000), building(1, 7, 3), building(2, 7, 3, 1, 900, 5000)});
    // Loading the data already spreads the heal job: hospital 1 came in idle and now shares the
    // end of 2000 with hospital 0. Hospital 2 is upgrading and stays out of it.
    ASSERT_NE(castle.hasTreating(1), nullptr);
    EXPECT_EQ(castle.getBuildingByPos(1)->end_time, 2000);
    EXPECT_EQ(castle.hasTreating(2), nullptr);

    // A speed-up answer for one healing hospital moves the job's end for all of them.
    castle.updateHospitalBuilding(building(1, 7, 3, 2, 900, 1200));
    EXPECT_EQ(castle.getBuildingByPos(0)->end_time, 1200);
    EXPECT_EQ(castle.getBuildingByPos(1)->end_time, 1200);
    EXPECT_EQ(castle.getBuildingByPos(2)->end_time, 5000);

    // An idle answer for one hospital ends the shared job for both that were healing.
    castle.updateHospitalBuilding(building(0, 7, 3));
    EXPECT_EQ(castle.getBuildingByPos(0)->status, 0);
    EXPECT_EQ(castle.getBuildingByPos(1)->status, 0);
    // The same kind of answer for the upgrading hospital must not stop its upgrade, so its status
    // stays 1.
    castle.updateHospitalBuilding(building(2, 7, 4));
    EXPECT_EQ(castle.getBuildingByPos(2)->status, 1);
}

TEST_F(CastleStores, TroopsAtHomeAreThoseOwnedLessThoseAway) {
    ArmsProxy& arms = stores.arms();
    const std::vector<ArmyEntry> owned{{8002, 50}, {8001, 100}};
    arms.setData(owned, std::vector<ArmyEntry>{{8001, 30}});
    // The list comes sorted by troop id although 8002 was given first. At home are 100 - 30 = 70
    // of 8001 and all 50 of 8002.
    EXPECT_THAT(arms.getCityArmy(), ElementsAre(Field(&ArmyEntry::aid, 8001), Field(&ArmyEntry::aid, 8002)));
    EXPECT_EQ(arms.getTotalCityArmyNum(), 120);

    arms.go({{8001, 70}});
    // With 30 + 70 away, none of 8001 is left at home and its entry drops out of the list instead
    // of showing 0.
    EXPECT_THAT(arms.getCityArmy(), ElementsAre(Field(&ArmyEntry::num, 50)));
    arms.back(std::vector<ArmyEntry>{{8001, 100}});
    EXPECT_THAT(arms.getMarchArmy(), IsEmpty());

    // A loss beyond what is held leaves the entry below 0, where it counts as none.
    arms.updateWarArmy(std::vector<BattleArmyEntry>{{8002, 0, 60, 0, 0}, {8001, 0, 0, 5, 0}});
    EXPECT_EQ(arms.getTotalArmyNum(), 100);
    EXPECT_THAT(arms.getCityArmy(), ElementsAre(Field(&ArmyEntry::aid, 8001)));
    arms.updateArmy({8003, 7});
    EXPECT_EQ(arms.getTotalArmyNum(), 107);
}

TEST_F(CastleStores, FleetSpeedIsTheMeanWeightedByCount) {
    const ArmsProxy& arms = stores.arms();
    EXPECT_EQ(arms.getSpeed({}), 1);
    EXPECT_EQ(arms.getSpeed({{8001, 10}}), rules.troops.find(8001)->speed);
    // A troop that the table lacks adds neither speed nor weight. Were its 10 counted, the mean
    // would be dragged away from the speed of 8001.
    EXPECT_EQ(arms.getSpeed({{8001, 10}, {9999, 10}}), rules.troops.find(8001)->speed);
    const double slow = rules.troops.find(8011)->speed;
    const double fast = rules.troops.find(8035)->speed;
    // With equal speeds a plain mean would pass as well, so the two must differ for the next check
    // to mean anything.
    ASSERT_NE(slow, fast);
    EXPECT_DOUBLE_EQ(arms.getSpeed({{8011, 30}, {8035, 10}}), (30 * slow + 10 * fast) / 40);
}

TEST_F(CastleStores, TheDefaultTroopIsTheLastUnlocked) {
    const ArmsProxy& arms = stores.arms();
    // Kind 3 unlocks 8001 to 8010 at levels 1, 4, 7 ... 28.
    const std::pair<int, std::optional<int>> picks[] = {{0, std::nullopt}, {1, 8001},  {3, 8001},  {4, 8002},
                                                        {16, 8006},        {27, 8009}, {28, 8010}, {30, 8010}};
    for (const auto& [level, troop] : picks) EXPECT_EQ(arms.getDefaultArmsCode(3, level), troop) << level;
    EXPECT_EQ(arms.getDefaultArmsCode(6, 30), 8050);
    EXPECT_EQ(arms.getDefaultArmsCode(7, 30), std::nullopt);
}

TEST_F(CastleStores, WoundedAreAddedFromBattlesAndAnnounced) {
    auto& added = record<WoundedAdded>();
    HealProxy& heal = stores.heal();
    EXPECT_EQ(heal.getTotalWoundedNum(), 0);
    heal.updateWarArmy(std::vector<BattleArmyEntry>{{8001, 0, 0, 5, 0}});
    // The new list replaces the old one whole, so the 5 of 8001 from the first battle are gone.
    // The entry of 0 is dropped and the rest are sorted by id.
    heal.setWounded(std::vector<ArmyEntry>{{8003, 2}, {8001, 0}, {8002, 4}});
    EXPECT_THAT(heal.getWounded(), ElementsAre(Field(&ArmyEntry::aid, 8002), Field(&ArmyEntry::aid, 8003)));
    heal.updateWarArmy(std::vector<BattleArmyEntry>{{8002, 0, 3, 0, 0}, {8009, 0, 0, 1, 0}});
    // Only the fourth field adds wounded: 4 + 2 + 1 = 7, and the 3 of 8002 in the third field do
    // not count.
    EXPECT_EQ(heal.getTotalWoundedNum(), 7);
    EXPECT_THAT(added, SizeIs(2));
    heal.setWounded(std::nullopt);
    EXPECT_THAT(heal.getWounded(), IsEmpty());
}

TEST_F(CastleStores, ABuffPastItsEndStaysInItsRowButWorksNoMore) {
    BuffProxy& buffs = stores.buffs();
    buffs.setData(std::vector<BuffRecord>{{81, 0.2, 900, 1100}, {2, 0.1, 500, 900}});
    // Rows have ids of their own, apart from those of the buffs: buff 81 is found in the gathering
    // row.
    EXPECT_EQ(buffs.getBuffById(IslandBuffRow::gathering)->buff->value, 0.2);
    EXPECT_EQ(buffs.getBuffById(1)->row->type, BuffProxy::PEACE_PROTECTION);
    // Buff 2 ended at 900 and its row still holds it at 1000. Code that needs a working buff has
    // to ask getActiveBuff, where the end itself no longer counts, as 1100 shows for buff 81.
    EXPECT_TRUE(buffs.getBuffById(IslandBuffRow::marchLimit)->buff);
    EXPECT_EQ(buffs.getActiveBuff(2, 1000), std::nullopt);
    EXPECT_EQ(buffs.getActiveBuff(81, 1000)->value, 0.2);
    EXPECT_EQ(buffs.getActiveBuff(81, 1100), std::nullopt);

    // A later login keeps the rows that it brings nothing for.
    buffs.setData(std::vector<BuffRecord>{{81, 0.3, 1000, 2000}});
    EXPECT_TRUE(buffs.getBuffById(IslandBuffRow::marchLimit)->buff);
    buffs.removeBuff(81);
    EXPECT_FALSE(buffs.getBuffById(IslandBuffRow::gathering)->buff);
}

TEST_F(CastleStores, CapacitiesAndUpkeepCountABuffOnlyWhileItWorks) {
    // Troop 8001 eats half a unit of food an hour, 8002 one.
    stores.arms().setData({{8001, 100}, {8002, 30}, {8003, -5}}, {});
    // 100 * 0.5 + 30 * 1 = 80; the -5 of 8003 counts as none instead of lowering the sum. The buff
    // of 0.2 then takes off a fifth, which gives 64.
    EXPECT_EQ(foodUpkeep(stores.arms(), stores.buffs(), rules, 1000), 80);
    stores.buffs().updateBuff({8, 0.2, 900, 1100});
    EXPECT_EQ(foodUpkeep(stores.arms(), stores.buffs(), rules, 1000), 64);
    EXPECT_EQ(foodUpkeep(stores.arms(), stores.buffs(), rules, 1100), 80);
    stores.arms().setData({{8021, 3}, {9999, 50}}, {});
    EXPECT_EQ(foodUpkeep(stores.arms(), stores.buffs(), rules, 1100), 2)
        << "rounded up, and a troop the table lacks eats nothing";

    EXPECT_EQ(marchTroopLimit(1, stores.buffs(), rules, 1000), 3000);
    stores.buffs().updateBuff({2, 0.5, 900, 1100});
    // The buff adds its share to the limit: 3000 * 1.5 = 4500. At 2000 it has ended, though it was
    // never removed.
    EXPECT_EQ(marchTroopLimit(1, stores.buffs(), rules, 1000), 4500);
    EXPECT_EQ(marchTroopLimit(1, stores.buffs(), rules, 2000), 3000);

    EXPECT_EQ(woundedCapacity(rules, stores.building().getHospitals()), 0);
    // Building 1 at position 4 is no hospital and adds nothing to the sum.
    stores.building().setData({building(0, 7, 1), building(1, 7, 3), building(4, 1, 9)});
    EXPECT_EQ(woundedCapacity(rules, stores.building().getHospitals()), 1000 + 1400);
    stores.building().setData({building(0, 7, 2), building(1, 7, 5), building(2, 7, 5)});
    EXPECT_EQ(woundedCapacity(rules, stores.building().getHospitals()), 1200 + 2 * 1950);
    EXPECT_EQ(shipCapacity(1, rules), 350);
    EXPECT_EQ(shipCapacity(30, rules), 1340);
    EXPECT_EQ(shipCapacity(0, rules), 0);
}

} // namespace
} // namespace vz::test
