/*
 * Answers a lord's commands to raise, convert and upgrade the buildings of his castle and to cut a
 * running job short. The handlers wrap the shared state and the lord in a short-lived Castle,
 * which finds the slot and applies the building rules; they then charge the purse or the bag,
 * change the record and answer from the changed record. A building is idle at status 0 and under
 * work at status 1, and it gains its level through Castle::finishUpgrade. Checks come before
 * charges, because the handlers undo nothing when a Refusal is thrown.
 */
#include "config/GoldPrice.h"
#include "config/Transform.h"
#include "protocol/CastleMessages.h"
#include "server/Areas.h"
#include "server/Castle.h"
#include "server/Growth.h"
#include "server/Purse.h"
#include "server/Quests.h"

namespace vz {

namespace {

/// An upgrade with this little left may be finished for nothing.
constexpr std::int64_t FREE_FINISH = 600;

/// Speed-up items by goods id: 2001 to 2005 for any job, 2006 to 2010 for building and 2021 to 2025 for all.
bool speedsUpBuilding(int gid) {
    return (gid >= 2001 && gid <= 2010) || (gid >= 2021 && gid <= 2025);
}

} // namespace

// The handlers keep a reference to the state, so it has to outlive the router that holds them.
void addBuildingArea(Router& router, GameState& state) {
    router.on<BuildBuilding>([&state](Lord& lord, const BuildBuilding& build) {
        Castle castle(state, lord);
        const BuildingRow* kind = state.rules.buildings.find(build.bid);
        // Kind 1 and slot 4 belong to the citadel, which this command can neither raise nor
        // replace. The test of `kind` stands first because the later lines dereference it.
        const bool placeable = kind && build.bid != 1 && build.pos >= 0 && build.pos < BuildingRecord::SLOTS &&
                               build.pos != 4 && !castle.at(build.pos);
        if (!placeable) throw Refusal(Code::badRequest);
        if (castle.castleLevel() < kind->canbuild) throw Refusal(Code::requirementsUnmet);
        // A new building is raised at the price and in the time of its first level, and stands at level 1 when
        // that job ends, as an upgrade ends.
        pay(lord.user, kind->upgradeCost(1).value_or(Resources{}));
        const std::int64_t begin = state.now();
        // The push may move the whole vector, so a reference to a building taken earlier must not
        // be used after it; the answer reads the new record through back().
        lord.buildings.push_back({.pos = build.pos,
                                  .bid = build.bid,
                                  .lv = 0,
                                  .status = 1,
                                  .begin_time = begin,
                                  .end_time = begin + state.duration(kind->upgradeTime(1).value_or(0))});
        return BuildBuilding::Answer{castle.answer(lord.buildings.back(), false)};
    });
    router.on<ChangeBuilding>([&state](Lord& lord, const ChangeBuilding& change) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(change.pos);
        // The allowed targets depend on the present kind, and so does the cost below, so both are
        // read before `bid` is overwritten.
        const std::vector<int> targets = transform::targets(state.rules, castle.row(building).bid);
        if (building.bid == 1 || std::ranges::find(targets, change.bid) == targets.end())
            throw Refusal(Code::badRequest);
        if (building.status != 0) throw Refusal(Code::requirementsUnmet);
        const Resources cost = transform::cost(castle.row(building), building.lv);
        const std::int64_t price = transform::price(building.lv);
        // Gold is tested before the resources are paid, so that a lord short of gold keeps both.
        // Only the kind changes afterwards; slot and level stay.
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        pay(lord.user, cost);
        lord.user.gold -= price;
        building.bid = change.bid;
        return ChangeBuilding::Answer{castle.answer(building, false)};
    });
    router.on<UpgradeBuilding>([&state](Lord& lord, const UpgradeBuilding& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        // The cost is that of the level the building has now, and it is paid before the job
        // starts, so a payment that throws leaves the building idle.
        pay(lord.user, castle.upgradeCost(building));
        castle.startUpgrade(building);
        return UpgradeBuilding::Answer{castle.answer(building, false)};
    });
    router.on<UpgradeBuildingWithGold>([&state](Lord& lord, const UpgradeBuildingWithGold& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        payWithGold(lord.user, castle.upgradeCost(building));
        castle.startUpgrade(building);
        return UpgradeBuildingWithGold::Answer{castle.answer(building, false)};
    });
    router.on<UpgradeBuildingImmediately>([&state](Lord& lord, const UpgradeBuildingImmediately& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        // Cost and duration both follow the present level, so they must be worked out before
        // finishUpgrade raises it. The building goes up at once and never passes through status 1.
        payWithGold(lord.user, castle.upgradeCost(building),
                    gold::forTime(static_cast<double>(castle.upgradeDuration(building))));
        castle.finishUpgrade(building);
        return UpgradeBuildingImmediately::Answer{castle.answer(building, true)};
    });
    router.on<CompleteUpgrade>([&state](Lord& lord, const CompleteUpgrade& complete) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(complete.pos);
        // With 600 left the job may be finished, with 601 it is refused. A job already past its
        // end gives a negative difference and passes too.
        if (building.status != 1 || building.end_time - state.now() > FREE_FINISH)
            throw Refusal(Code::requirementsUnmet);
        castle.finishUpgrade(building);
        return CompleteUpgrade::Answer{castle.answer(building, true)};
    });
    router.on<AccelerateBuildingByGold>([&state](Lord& lord, const AccelerateBuildingByGold& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(speedUp.pos);
        if (building.status != 1) throw Refusal(Code::requirementsUnmet);
        // A job past its end counts as zero time left, so that no negative time reaches the price.
        const std::int64_t price =
            gold::forTime(static_cast<double>(std::max<std::int64_t>(0, building.end_time - state.now())));
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        lord.user.gold -= price;
        castle.finishUpgrade(building);
        return AccelerateBuildingByGold::Answer{castle.answer(building, true)};
    });
    router.on<AccelerateBuildingByProps>([&state](Lord& lord, const AccelerateBuildingByProps& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(speedUp.pos);
        const GoodsRow* item = state.rules.goods.find(speedUp.gid);
        // The item and the job are both checked before useItem, so a wrong item or an idle
        // building costs the lord nothing.
        if (!item || !speedsUpBuilding(speedUp.gid)) throw Refusal(Code::wrongSpeedUp);
        if (building.status != 1) throw Refusal(Code::requirementsUnmet);
        const std::int64_t left = useItem(lord.bag, speedUp.gid);
        recordDeed(lord, Deed::speedUp);
        // The item moves the end of the job forward. With 900 left, an item of 600 leaves 300 and
        // the job runs on; a second one takes the end past the present and the building goes up at
        // once.
        building.end_time -= item->para;
        if (building.end_time <= state.now()) castle.finishUpgrade(building);
        return AccelerateBuildingByProps::Answer{{building, speedUp.gid, left}};
    });
}

} // namespace vz
