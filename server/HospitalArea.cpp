#include "config/GoldPrice.h"
#include "config/HealCost.h"
#include "protocol/CastleMessages.h"
#include "server/Areas.h"
#include "server/Castle.h"
#include "server/Growth.h"
#include "server/Purse.h"
#include "server/Quests.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {

namespace {

constexpr int HOSPITAL = 7;
constexpr int IDLE = 0;
constexpr int HEALING = 2;
/// A countdown that reaches zero may be a moment ahead of this clock: a heal this close to its end is done.
constexpr std::int64_t END_GRACE = 1;

/// Speed-up items that shorten a heal: 2001 to 2005 for any job, 2016 to 2020 the healer's and 2021 to 2025 for all.
bool speedsUpHealing(int gid) {
    return (gid >= 2001 && gid <= 2005) || (gid >= 2016 && gid <= 2020) || (gid >= 2021 && gid <= 2025);
}

std::vector<BuildingRecord*> hospitals(Lord& lord) {
    std::vector<BuildingRecord*> found;
    for (BuildingRecord& building : lord.buildings) {
        if (building.bid == HOSPITAL) found.push_back(&building);
    }
    return found;
}

std::vector<BuildingRecord> records(Lord& lord) {
    std::vector<BuildingRecord> copies;
    for (const BuildingRecord* hospital : hospitals(lord)) copies.push_back(*hospital);
    return copies;
}

/// The hospital that heals, which holds the times of the one heal; none while no heal runs.
BuildingRecord* healing(Lord& lord) {
    for (BuildingRecord* hospital : hospitals(lord)) {
        if (hospital->status == HEALING) return hospital;
    }
    return nullptr;
}

/// One order to heal: what it costs, doubled so that the halves stay whole, and how long it takes.
struct Order {
    Resources cost;
    double seconds = 0;
};

/// Checks a list of wounded to heal against what the lord has in his hospitals, which must all be free of a heal
/// and not all be upgrading.
Order check(const GameState& state, Lord& lord, const std::vector<ArmyEntry>& army) {
    if (army.empty()) throw Refusal(Code::badRequest);
    Counts asked;
    Resources doubled;
    Order order;
    for (const ArmyEntry& entry : army) {
        const TroopRow* troop = state.rules.troops.find(entry.aid);
        if (!troop || entry.num < 1 || asked.contains(entry.aid)) throw Refusal(Code::badRequest);
        const auto held = lord.wounded.find(entry.aid);
        if (held == lord.wounded.end() || held->second < entry.num) throw Refusal(Code::badRequest);
        asked[entry.aid] = entry.num;
        doubled = heal::add(doubled, heal::doubledCost(*troop, entry.num));
        order.seconds += heal::seconds(*troop, entry.num);
    }
    const std::vector<BuildingRecord*> all = hospitals(lord);
    if (healing(lord) || std::ranges::none_of(all, [](const auto* h) { return h->status == IDLE; })) {
        throw Refusal(Code::requirementsUnmet);
    }
    order.cost = heal::wholeCost(doubled);
    return order;
}

/// Takes the wounded into the heal and sets every hospital that is not upgrading to it.
void startHeal(GameState& state, Lord& lord, const std::vector<ArmyEntry>& army, std::int64_t seconds) {
    for (const ArmyEntry& entry : army) {
        if ((lord.wounded[entry.aid] -= entry.num) <= 0) lord.wounded.erase(entry.aid);
        lord.healing[entry.aid] += entry.num;
    }
    for (BuildingRecord* hospital : hospitals(lord)) {
        if (hospital->status != IDLE) continue;
        hospital->status = HEALING;
        hospital->begin_time = state.now();
        hospital->end_time = state.now() + seconds;
    }
}

/// The wait of a heal on this server's clock, its fraction dropped.
std::int64_t durationOf(const GameState& state, double seconds) {
    constexpr auto top = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return state.duration(static_cast<std::int64_t>(std::min(std::floor(seconds), top)));
}

HospitalAnswer answerOf(Lord& lord) {
    return {purseTotals(lord.user), records(lord)};
}

/// The wounded that lie in the hospitals, those under the heal among them until its end is reported: the client
/// keeps its list until then, and a fresh login is to show the same.
std::vector<ArmyEntry> inHospitals(const Lord& lord) {
    Counts lying = lord.wounded;
    for (const auto& [aid, num] : lord.healing) lying[aid] += num;
    std::vector<ArmyEntry> listed;
    for (const auto& [aid, num] : lying) {
        if (num > 0) listed.push_back({aid, num});
    }
    return listed;
}

void addHealing(Router& router, GameState& state) {
    router.on<HealTroops>([&state](Lord& lord, const HealTroops& heal) {
        const Order order = check(state, lord, heal.army);
        pay(lord.user, order.cost);
        startHeal(state, lord, heal.army, durationOf(state, order.seconds));
        return HealTroops::Answer{answerOf(lord)};
    });
    router.on<HealTroopsWithGold>([&state](Lord& lord, const HealTroopsWithGold& heal) {
        const Order order = check(state, lord, heal.army);
        payWithGold(lord.user, order.cost);
        startHeal(state, lord, heal.army, durationOf(state, order.seconds));
        return HealTroopsWithGold::Answer{answerOf(lord)};
    });
    router.on<HealTroopsImmediately>([&state](Lord& lord, const HealTroopsImmediately& heal) {
        const Order order = check(state, lord, heal.army);
        payWithGold(lord.user, order.cost, gold::forTime(order.seconds));
        // Over at once: the healed wait for the end to be reported.
        startHeal(state, lord, heal.army, 0);
        return HealTroopsImmediately::Answer{answerOf(lord)};
    });
    router.on<CompleteHeal>([&state](Lord& lord, const CompleteHeal&) {
        const BuildingRecord* heal = healing(lord);
        if (!heal || heal->end_time - state.now() > END_GRACE) throw Refusal(Code::requirementsUnmet);
        CompleteHeal::Answer answer;
        for (const auto& [aid, num] : lord.healing) {
            lord.army[aid] += num;
            addTroopPower(state, lord, aid, num);
            answer.army.push_back({aid, num});
        }
        lord.healing.clear();
        for (BuildingRecord* hospital : hospitals(lord)) {
            if (hospital->status != HEALING) continue;
            hospital->status = IDLE;
            hospital->begin_time = 0;
            hospital->end_time = 0;
        }
        answer.wounded = inHospitals(lord);
        answer.buildings = records(lord);
        return answer;
    });
}

/// The running heal, asked for by the slot of any hospital.
BuildingRecord& healingAt(Castle& castle, Lord& lord, int pos) {
    if (castle.built(pos).bid != HOSPITAL) throw Refusal(Code::badRequest);
    BuildingRecord* heal = healing(lord);
    if (!heal) throw Refusal(Code::requirementsUnmet);
    return *heal;
}

void setEnd(Lord& lord, std::int64_t end) {
    for (BuildingRecord* hospital : hospitals(lord)) {
        if (hospital->status == HEALING) hospital->end_time = end;
    }
}

void addSpeedUps(Router& router, GameState& state) {
    router.on<AccelerateHealByGold>([&state](Lord& lord, const AccelerateHealByGold& speedUp) {
        Castle castle(state, lord);
        const BuildingRecord& heal = healingAt(castle, lord, speedUp.pos);
        const std::int64_t left = std::max<std::int64_t>(0, heal.end_time - state.now());
        const std::int64_t price = gold::forTime(static_cast<double>(left));
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        lord.user.gold -= price;
        setEnd(lord, std::min(heal.end_time, state.now()));
        return AccelerateHealByGold::Answer{purseTotals(lord.user)};
    });
    router.on<AccelerateHealByProps>([&state](Lord& lord, const AccelerateHealByProps& speedUp) {
        Castle castle(state, lord);
        const BuildingRecord& heal = healingAt(castle, lord, speedUp.pos);
        const GoodsRow* item = state.rules.goods.find(speedUp.gid);
        if (!item || !speedsUpHealing(speedUp.gid)) throw Refusal(Code::wrongSpeedUp);
        const std::int64_t left = useItem(lord.bag, speedUp.gid);
        recordDeed(lord, Deed::speedUp);
        setEnd(lord, std::max(state.now(), heal.end_time - item->para));
        return AccelerateHealByProps::Answer{records(lord), speedUp.gid, left};
    });
}

} // namespace

void addHospitalArea(Router& router, GameState& state) {
    router.on<GetWounded>([](Lord& lord, const GetWounded&) { return GetWounded::Answer{inHospitals(lord)}; });
    addHealing(router, state);
    addSpeedUps(router, state);
}

} // namespace vz
