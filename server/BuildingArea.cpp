#include "config/GoldPrice.h"
#include "protocol/CastleMessages.h"
#include "server/Areas.h"
#include "server/Growth.h"
#include "server/Purse.h"

namespace vz {

namespace {

/// An upgrade with this little left may be finished for nothing.
constexpr std::int64_t FREE_FINISH = 600;

/// Speed-up items by goods id: 2001 to 2005 for any job, 2006 to 2010 for building and 2021 to 2025 for all.
bool speedsUpBuilding(int gid) {
    return (gid >= 2001 && gid <= 2010) || (gid >= 2021 && gid <= 2025);
}

class Castle {
public:
    Castle(GameState& state, Lord& lord) : state_(state), lord_(lord) {}

    [[nodiscard]] BuildingRecord* at(int pos) {
        const auto found = std::ranges::find(lord_.buildings, pos, &BuildingRecord::pos);
        return found == lord_.buildings.end() ? nullptr : &*found;
    }

    [[nodiscard]] BuildingRecord& built(int pos) {
        BuildingRecord* building = pos >= 0 && pos < BuildingRecord::SLOTS ? at(pos) : nullptr;
        if (!building) throw Refusal(Code::badRequest);
        return *building;
    }

    [[nodiscard]] const BuildingRow& row(const BuildingRecord& building) const {
        const BuildingRow* row = state_.rules.buildings.find(building.bid);
        if (!row) throw Refusal(Code::badRequest);
        return *row;
    }

    /// The building at `pos`, idle and allowed its next level by the castle and by the rest of the buildings.
    [[nodiscard]] BuildingRecord& upgradable(int pos) {
        BuildingRecord& building = built(pos);
        if (building.status != 0 || !row(building).upgradeTime(building.lv)) throw Refusal(Code::requirementsUnmet);
        if (building.bid != 1 && castleLevel() <= building.lv) throw Refusal(Code::requirementsUnmet);
        if (!developed(building.lv)) throw Refusal(Code::requirementsUnmet);
        return building;
    }

    [[nodiscard]] Resources cost(const BuildingRecord& building) const {
        return row(building).upgradeCost(building.lv).value_or(Resources{});
    }

    [[nodiscard]] std::int64_t duration(const BuildingRecord& building) const {
        return state_.duration(row(building).upgradeTime(building.lv).value_or(0));
    }

    void start(BuildingRecord& building) {
        building.status = 1;
        building.begin_time = state_.now();
        building.end_time = building.begin_time + duration(building);
    }

    /// Raises the building a level and gives its experience; the client adds the power itself.
    void finish(BuildingRecord& building) {
        const BuildingRow& kind = row(building);
        building.lv += 1;
        building.status = 0;
        building.begin_time = 0;
        building.end_time = 0;
        if (building.pos == 4) lord_.user.castleLevel = building.lv;
        lord_.user.power = powerOf(state_, lord_);
        gainExperience(state_, lord_, kind.expAt(building.lv).value_or(0) - kind.expAt(building.lv - 1).value_or(0));
        if (building.pos == 4) {
            if (WorldObject* castle = state_.sea.at(lord_.castle.x, lord_.castle.y)) castle->lv = building.lv;
        }
    }

    [[nodiscard]] BuildingAnswer answer(const BuildingRecord& building, bool grew) const {
        BuildingAnswer answer{purseTotals(lord_.user), building};
        if (grew) {
            answer.totals.exp = lord_.user.exp;
            answer.totals.lv = lord_.user.lv;
        }
        return answer;
    }

    [[nodiscard]] int castleLevel() {
        const BuildingRecord* main = at(4);
        return main ? main->lv : 1;
    }

private:
    /// The rule that a castle grows as a whole: past level 4 a building needs others beside it, and from level
    /// 9 all nine slots built up to a level that follows its own.
    [[nodiscard]] bool developed(int lv) const {
        const auto others = static_cast<int>(lord_.buildings.size()) - 1;
        const auto allReach = [&](int least) {
            return lord_.buildings.size() >= BuildingRecord::SLOTS &&
                   std::ranges::all_of(lord_.buildings, [least](const BuildingRecord& b) { return b.lv >= least; });
        };
        if (lv <= 4) return true;
        if (lv <= 8) return others >= 2 * (lv - 4);
        if (lv <= 19) return allReach(lv - 6);
        if (lv <= 29) return allReach(lv - 3);
        return allReach(lv - 1);
    }

    GameState& state_;
    Lord& lord_;
};

} // namespace

void addBuildingArea(Router& router, GameState& state) {
    router.on<BuildBuilding>([&state](Lord& lord, const BuildBuilding& build) {
        Castle castle(state, lord);
        const BuildingRow* kind = state.rules.buildings.find(build.bid);
        const bool placeable = kind && build.bid != 1 && build.pos >= 0 && build.pos < BuildingRecord::SLOTS &&
                               build.pos != 4 && !castle.at(build.pos);
        if (!placeable) throw Refusal(Code::badRequest);
        if (castle.castleLevel() < kind->canbuild) throw Refusal(Code::requirementsUnmet);
        lord.buildings.push_back({.pos = build.pos, .bid = build.bid, .lv = 1});
        lord.user.power = powerOf(state, lord);
        return BuildBuilding::Answer{{{}, lord.buildings.back()}};
    });
    router.on<UpgradeBuilding>([&state](Lord& lord, const UpgradeBuilding& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        pay(lord.user, castle.cost(building));
        castle.start(building);
        return UpgradeBuilding::Answer{castle.answer(building, false)};
    });
    router.on<UpgradeBuildingWithGold>([&state](Lord& lord, const UpgradeBuildingWithGold& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        payWithGold(lord.user, castle.cost(building));
        castle.start(building);
        return UpgradeBuildingWithGold::Answer{castle.answer(building, false)};
    });
    router.on<UpgradeBuildingImmediately>([&state](Lord& lord, const UpgradeBuildingImmediately& upgrade) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.upgradable(upgrade.pos);
        payWithGold(lord.user, castle.cost(building), gold::forTime(static_cast<double>(castle.duration(building))));
        castle.finish(building);
        return UpgradeBuildingImmediately::Answer{castle.answer(building, true)};
    });
    router.on<CompleteUpgrade>([&state](Lord& lord, const CompleteUpgrade& complete) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(complete.pos);
        if (building.status != 1 || building.end_time - state.now() > FREE_FINISH)
            throw Refusal(Code::requirementsUnmet);
        castle.finish(building);
        return CompleteUpgrade::Answer{castle.answer(building, true)};
    });
    router.on<AccelerateBuildingByGold>([&state](Lord& lord, const AccelerateBuildingByGold& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(speedUp.pos);
        if (building.status != 1) throw Refusal(Code::requirementsUnmet);
        const std::int64_t price =
            gold::forTime(static_cast<double>(std::max<std::int64_t>(0, building.end_time - state.now())));
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        lord.user.gold -= price;
        castle.finish(building);
        return AccelerateBuildingByGold::Answer{castle.answer(building, true)};
    });
    router.on<AccelerateBuildingByProps>([&state](Lord& lord, const AccelerateBuildingByProps& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& building = castle.built(speedUp.pos);
        const GoodsRow* item = state.rules.goods.find(speedUp.gid);
        if (!item || !speedsUpBuilding(speedUp.gid)) throw Refusal(Code::wrongSpeedUp);
        if (building.status != 1) throw Refusal(Code::requirementsUnmet);
        auto held = lord.bag.find(speedUp.gid);
        if (held == lord.bag.end() || held->second <= 0) throw Refusal(Code::notEnoughItems);
        const std::int64_t left = --held->second;
        if (left == 0) lord.bag.erase(held);
        building.end_time -= item->para;
        if (building.end_time <= state.now()) castle.finish(building);
        return AccelerateBuildingByProps::Answer{{building, speedUp.gid, left}};
    });
}

} // namespace vz
