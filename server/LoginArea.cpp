/*
 * Answers a login with one snapshot of the lord's position, put together from his own record and
 * from the shared alliances, sea and merchant marches. What belongs to him in the shared state is
 * picked out by his uid or his alliance id.
 */
#include "protocol/LinkMessages.h"
#include "server/Areas.h"

namespace vz {

namespace {

// Counts that have fallen to 0 are left out: {7: 3, 9: 0} gives the single entry {7, 3}. Entries
// come in order of id.
template <class Entry>
std::vector<Entry> listOf(const Counts& counts) {
    std::vector<Entry> entries;
    for (const auto& [id, num] : counts) {
        if (num > 0) entries.push_back({id, num});
    }
    return entries;
}

LoginAnswer loginAnswer(GameState& state, const Lord& lord) {
    LoginAnswer answer{.user = lord.user};
    for (const auto& [aid, alliance] : state.alliances) answer.alliances.push_back(summaryOf(state, alliance));
    // The aid of a lord without an alliance is 0 and finds none, which leaves the member list
    // empty.
    if (const auto own = state.alliances.find(lord.user.aid); own != state.alliances.end()) {
        answer.alliance_members = own->second.members;
    }
    if (const WorldObject* castle = state.sea.at(lord.castle.x, lord.castle.y)) answer.castle = *castle;
    for (const auto& [anchor, object] : state.sea.objects()) {
        // Cages on the sea are told apart by the owner on the object; the stored ones come from
        // the lord's own counts below.
        if (object.oid == world::OBJECT_CAGE && object.uid == lord.user.uid) answer.world_cages.push_back(object);
    }
    answer.bag = listOf<BagEntry>(lord.bag);
    for (const auto& [lv, num] : lord.storedCages) {
        if (num > 0) answer.cage.push_back({lv, num});
    }
    for (const auto& [id, march] : state.merchantMarches) {
        if (march.uid == lord.user.uid) answer.merchant_march = march;
    }
    answer.merchant_goods = lord.cargo;
    answer.building = lord.buildings;
    answer.army = listOf<ArmyEntry>(lord.army);
    answer.march_army = listOf<ArmyEntry>(lord.marchArmy);
    answer.buff_limit = lord.buffs;
    return answer;
}

} // namespace

void addLoginArea(Router& router, GameState& state) {
    router.on<LoginUser>(
        [&state](Lord& lord, const LoginUser&) { return LoginUser::Answer{loginAnswer(state, lord)}; });
}

} // namespace vz
