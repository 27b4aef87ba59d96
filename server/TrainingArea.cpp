/*
 * Answers the commands that order, hasten and collect troop training. A running order lives in two
 * places that must agree: the barracks' status and times, and the entry in lord.training under the
 * same position. The three ordering commands run check, then take payment, then call
 * startTraining, which writes both places. Troops join the army only when GainTroops collects
 * them, and that clears both places again. The speed-ups merely move the end time earlier.
 */
#include "config/GoldPrice.h"
#include "protocol/CastleMessages.h"
#include "server/Areas.h"
#include "server/Castle.h"
#include "server/Growth.h"
#include "server/Purse.h"
#include "server/Quests.h"

namespace vz {

namespace {

/// Speed-up items that shorten training: 2001 to 2005 for any job, 2011 to 2015 drill and 2021 to 2025 for all.
bool speedsUpTraining(int gid) {
    return (gid >= 2001 && gid <= 2005) || (gid >= 2011 && gid <= 2015) || (gid >= 2021 && gid <= 2025);
}

/// One order to train: the barracks that may take it, the troop's row and what it costs.
struct Order {
    // A reference, not a copy: startTraining changes the building through it. An Order must
    // therefore not be kept beyond the handler that made it.
    BuildingRecord& barracks;
    const TroopRow& troop;
    // The cost and the seconds are for the whole batch, not for one troop.
    Resources cost;
    std::int64_t seconds = 0;
};

// Works for any command with `pos`, `aid` and `num`. It changes nothing, so a refusal here costs
// the player nothing.
template <class Command>
Order check(GameState& state, Castle& castle, const Command& command) {
    BuildingRecord& barracks = castle.built(command.pos);
    const auto first = TroopRow::firstOfList(barracks.bid);
    const TroopRow* troop = state.rules.troops.find(command.aid);
    // The largest batch at this level. A missing figure counts as 0, which refuses every order,
    // since `num` must be at least 1.
    const std::int64_t most = castle.row(barracks).paraAt(barracks.lv).value_or(0);
    // `first` is tested before it is read, as it is empty for a building without a troop list. The
    // list is half open: starting at 8001 with a length of 10, it would take 8001 to 8010.
    if (!first || !troop || command.aid < *first || command.aid >= *first + TroopRow::listLength || command.num < 1 ||
        command.num > most) {
        throw Refusal(Code::badRequest);
    }
    // Any status but 0 means the building is busy, and a troop may not be of a higher level than
    // its barracks.
    if (barracks.status != 0 || troop->level > barracks.lv) throw Refusal(Code::requirementsUnmet);
    // The batch time is multiplied out before duration sees it: 20 troops of 30 seconds pass in
    // 600. `num` has been bounded by now.
    return {barracks, *troop, troop->cost * command.num, state.duration(troop->time * command.num)};
}

// Neither checks nor charges; the caller has done both. `seconds` is separate from the order's own
// so that an immediate order can pass 0.
void startTraining(GameState& state, Lord& lord, const Order& order, std::int64_t num, std::int64_t seconds) {
    order.barracks.status = 2;
    order.barracks.begin_time = state.now();
    order.barracks.end_time = order.barracks.begin_time + seconds;
    lord.training[order.barracks.pos] = {order.troop.aid, num};
}

// Finds a barracks with an order in it, finished or not, as the status stays 2 until the troops
// are collected.
BuildingRecord& training(Castle& castle, int pos) {
    BuildingRecord& barracks = castle.built(pos);
    if (barracks.status != 2 || !TroopRow::firstOfList(barracks.bid)) throw Refusal(Code::requirementsUnmet);
    return barracks;
}

} // namespace

// The handlers hold `state` by reference, so it must outlive the router.
void addTrainingArea(Router& router, GameState& state) {
    router.on<TrainTroops>([&state](Lord& lord, const TrainTroops& train) {
        Castle castle(state, lord);
        const Order order = check(state, castle, train);
        pay(lord.user, order.cost);
        startTraining(state, lord, order, train.num, order.seconds);
        return TrainTroops::Answer{castle.answer(order.barracks, false)};
    });
    router.on<TrainTroopsWithGold>([&state](Lord& lord, const TrainTroopsWithGold& train) {
        Castle castle(state, lord);
        const Order order = check(state, castle, train);
        payWithGold(lord.user, order.cost);
        startTraining(state, lord, order, train.num, order.seconds);
        return TrainTroopsWithGold::Answer{castle.answer(order.barracks, false)};
    });
    router.on<TrainTroopsImmediately>([&state](Lord& lord, const TrainTroopsImmediately& train) {
        Castle castle(state, lord);
        const Order order = check(state, castle, train);
        // The price of the full training time is added to that of the resources.
        payWithGold(lord.user, order.cost, gold::forTime(static_cast<double>(order.seconds)));
        // Done at once: the troops wait in the barracks to be collected.
        startTraining(state, lord, order, train.num, 0);
        return TrainTroopsImmediately::Answer{castle.answer(order.barracks, false)};
    });
    router.on<GainTroops>([&state](Lord& lord, const GainTroops& gain) {
        Castle castle(state, lord);
        BuildingRecord& barracks = training(castle, gain.pos);
        // An end time equal to now passes, so an immediate order can be collected within the same
        // second.
        if (barracks.end_time > state.now()) throw Refusal(Code::requirementsUnmet);
        const auto order = lord.training.find(gain.pos);
        if (order == lord.training.end()) throw Refusal(Code::requirementsUnmet);
        // Copied out before the erase, which destroys the entry, because the counts and the answer
        // still need it.
        const ArmyEntry trained = order->second;
        lord.training.erase(order);
        lord.army[trained.aid] += trained.num;
        // A separate tally of troops trained, kept beside the army's present number.
        lord.trained[trained.aid] += trained.num;
        addTroopPower(state, lord, trained.aid, trained.num);
        barracks.status = 0;
        barracks.begin_time = 0;
        barracks.end_time = 0;
        return GainTroops::Answer{trained, barracks};
    });
    router.on<AccelerateTrainingByGold>([&state](Lord& lord, const AccelerateTrainingByGold& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& barracks = training(castle, speedUp.pos);
        // An order that has already run out has 0 seconds left, not a negative number.
        const std::int64_t left = std::max<std::int64_t>(0, barracks.end_time - state.now());
        const std::int64_t price = gold::forTime(static_cast<double>(left));
        if (lord.user.gold < price) throw Refusal(Code::notEnoughGold);
        lord.user.gold -= price;
        // The smaller time wins, so a finished order isn't moved later: at 1000, an end of 1300
        // becomes 1000, but 900 stays 900.
        barracks.end_time = std::min(barracks.end_time, state.now());
        return AccelerateTrainingByGold::Answer{castle.answer(barracks, false)};
    });
    router.on<AccelerateTrainingByProps>([&state](Lord& lord, const AccelerateTrainingByProps& speedUp) {
        Castle castle(state, lord);
        BuildingRecord& barracks = training(castle, speedUp.pos);
        const GoodsRow* item = state.rules.goods.find(speedUp.gid);
        // Refused before useItem runs, so a wrong item isn't used up.
        if (!item || !speedsUpTraining(speedUp.gid)) throw Refusal(Code::wrongSpeedUp);
        const std::int64_t left = useItem(lord.bag, speedUp.gid);
        recordDeed(lord, Deed::speedUp);
        // Time beyond the end is lost: at 1000, with an end of 1300, an item worth 600 sets the
        // end to 1000 and the other 300 seconds go unused.
        barracks.end_time = std::max(state.now(), barracks.end_time - item->para);
        return AccelerateTrainingByProps::Answer{{barracks, speedUp.gid, left}};
    });
}

} // namespace vz
