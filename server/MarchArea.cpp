/*
 * Turns march requests into calls on `Fleets`, which is built anew on the shared state for each of
 * them. What is settled here is the price of speed-ups and recalls: the item or gold is checked
 * first, the order is carried out, and only then is the payment taken. An order that throws
 * therefore costs the lord nothing, and this sequence has to be kept in new handlers.
 */
#include "protocol/MarchMessages.h"
#include "protocol/MerchantMessages.h"
#include "server/Areas.h"
#include "server/Fleets.h"
#include "server/Purse.h"
#include "server/Refusal.h"

namespace vz {

namespace {

// The goods id that both recall requests charge for. The client does not name it, unlike the
// speed-ups, which send theirs.
constexpr int RECALL_HORN = 2106;

// Keeps entries whose count is 0, in order of id.
std::vector<ArmyEntry> listOf(const Counts& troops) {
    std::vector<ArmyEntry> entries;
    for (const auto& [aid, num] : troops) entries.push_back({aid, num});
    return entries;
}

/// The shop's price of one item, which buying it and using it at once costs; refused when the lord lacks it. It
/// is taken once the order has been carried out.
std::int64_t itemPrice(const GameState& state, const Lord& lord, int gid) {
    const ShopRow* row = state.rules.shop.find(gid);
    // Goods with no shop row or no positive price cannot be used this way; a price of 0 would give
    // the order away, and a negative one would add gold.
    if (!row || row->curPrice <= 0) throw Refusal(Code::badRequest);
    if (lord.user.gold < row->curPrice) throw Refusal(Code::notEnoughGold);
    return row->curPrice;
}

// Only looks, as the item is taken later by `useItem`. Goods missing from the bag and goods with a
// count of 0 are both refused.
void checkItem(const Lord& lord, int gid) {
    const auto held = lord.bag.find(gid);
    if (held == lord.bag.end() || held->second <= 0) throw Refusal(Code::notEnoughItems);
}

// The id comes from the client, so it is held to the two winds before it reaches the bag, the shop
// or the fleet.
void checkSpeedUp(int gid) {
    if (gid != Fleets::FAIR_WIND && gid != Fleets::GALE_WIND) throw Refusal(Code::wrongSpeedUp);
}

// Each order comes in two forms, one paid from the bag and one in gold at the shop's price. They
// differ only in the check before the order and the payment after it.
void addSpeedUps(Router& router, GameState& state) {
    router.on<QuickenMarchByProps>([&state](Lord& lord, const QuickenMarchByProps& ask) {
        checkSpeedUp(ask.gid);
        checkItem(lord, ask.gid);
        const MarchRecord march = Fleets(state).quicken(lord, ask.id, ask.gid);
        // The item is used up while the answer is built, after `quicken` has returned.
        return QuickenMarchByProps::Answer{march, ask.gid, useItem(lord.bag, ask.gid)};
    });
    router.on<QuickenMarchByGold>([&state](Lord& lord, const QuickenMarchByGold& ask) {
        checkSpeedUp(ask.gid);
        const std::int64_t price = itemPrice(state, lord, ask.gid);
        const MarchRecord march = Fleets(state).quicken(lord, ask.id, ask.gid);
        // The subtraction both takes the gold and yields the balance that the client is told: 500
        // gold at a price of 120 answers 380.
        return QuickenMarchByGold::Answer{march, lord.user.gold -= price};
    });
    router.on<QuickenMerchantByProps>([&state](Lord& lord, const QuickenMerchantByProps& ask) {
        checkSpeedUp(ask.gid);
        checkItem(lord, ask.gid);
        // No march id is needed, since a lord has one merchant voyage at a time, filed under his
        // uid.
        const MerchantMarch voyage = Fleets(state).quickenMerchant(lord, ask.gid);
        return QuickenMerchantByProps::Answer{voyage, ask.gid, useItem(lord.bag, ask.gid)};
    });
    router.on<QuickenMerchantByGold>([&state](Lord& lord, const QuickenMerchantByGold& ask) {
        checkSpeedUp(ask.gid);
        const std::int64_t price = itemPrice(state, lord, ask.gid);
        const MerchantMarch voyage = Fleets(state).quickenMerchant(lord, ask.gid);
        return QuickenMerchantByGold::Answer{voyage, lord.user.gold -= price};
    });
    router.on<RecallMarchByProps>([&state](Lord& lord, const RecallMarchByProps& ask) {
        checkItem(lord, RECALL_HORN);
        // Turning a march back costs a horn, while the `recall` behind `GatherBack` and `CampBack`
        // is asked for without payment.
        Fleets(state).turnBack(lord, ask.id);
        return RecallMarchByProps::Answer{RECALL_HORN, useItem(lord.bag, RECALL_HORN)};
    });
    router.on<RecallMarchByGold>([&state](Lord& lord, const RecallMarchByGold& ask) {
        const std::int64_t price = itemPrice(state, lord, RECALL_HORN);
        Fleets(state).turnBack(lord, ask.id);
        return RecallMarchByGold::Answer{lord.user.gold -= price};
    });
}

} // namespace

void addMarchArea(Router& router, GameState& state) {
    // The lord is not looked at: the answer holds the marches, camps and voyages of all lords
    // alike.
    router.on<GetAllMarches>([&state](Lord&, const GetAllMarches&) {
        GetAllMarches::Answer answer;
        for (const auto& [id, march] : state.marches) answer.marches.push_back(march);
        for (const auto& [anchor, object] : state.sea.objects()) {
            if (object.oid != world::OBJECT_CAMP) continue;
            CampRecord camp;
            // Copies the object into the base part of the record; the fields that `CampRecord`
            // adds keep their defaults.
            static_cast<WorldObject&>(camp) = object;
            answer.camps.push_back(camp);
        }
        for (const auto& [id, voyage] : state.merchantMarches) answer.merchant_marches.push_back(voyage);
        return answer;
    });
    router.on<GoMarch>([&state](Lord& lord, const GoMarch& go) {
        // Monsters have a request of their own, whose answer also reports energy, which this empty
        // answer could not do.
        if (go.type == world::MARCH_TYPE_ATTACK_MONSTER) throw Refusal(Code::badRequest);
        (void)Fleets(state).launch(lord, go.type, {go.x, go.y}, go.army);
        return GoMarch::Answer{};
    });
    router.on<AttackMonster>([&state](Lord& lord, const AttackMonster& attack) {
        (void)Fleets(state).launch(lord, world::MARCH_TYPE_ATTACK_MONSTER, {attack.x, attack.y}, attack.army);
        // Read after the launch, so the client gets the energy as the launch left it.
        return AttackMonster::Answer{lord.user.energy, lord.user.energy_time};
    });
    router.on<GatherBack>([&state](Lord& lord, const GatherBack& back) {
        Fleets(state).recall(lord, back.id);
        return GatherBack::Answer{};
    });
    router.on<CampBack>([&state](Lord& lord, const CampBack& back) {
        const WorldObject* camp = state.sea.at(back.x, back.y);
        if (!camp || camp->oid != world::OBJECT_CAMP) throw Refusal(Code::noTarget);
        // The client knows a camp by its tile; the object's `mid` leads from there to the march to
        // recall.
        Fleets(state).recall(lord, camp->mid);
        return CampBack::Answer{};
    });
    router.on<GetMarchArmy>([&state](Lord&, const GetMarchArmy& ask) {
        return GetMarchArmy::Answer{listOf(Fleets(state).troopsOf(ask.id))};
    });
    router.on<GetResourceArmy>([&state](Lord&, const GetResourceArmy& ask) {
        return GetResourceArmy::Answer{listOf(Fleets(state).troopsOf(ask.id))};
    });
    router.on<GetScoutInfo>([&state](Lord&, const GetScoutInfo& ask) {
        const Lord* owner = state.findLord(ask.uid);
        if (!owner) throw Refusal(Code::noTarget);
        // Only the owner's nick is given out.
        return GetScoutInfo::Answer{owner->user.nick};
    });
    router.on<ScoutTarget>([&state](Lord& lord, const ScoutTarget& ask) {
        (void)Fleets(state).sendScouts(lord, ask.type, {ask.x, ask.y});
        return ScoutTarget::Answer{};
    });
    addSpeedUps(router, state);
}

void advanceMarches(GameState& state) {
    // Nothing is carried over in a `Fleets` between calls; it is given the state alone, as in the
    // handlers.
    Fleets(state).advance();
}

} // namespace vz
