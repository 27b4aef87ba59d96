#include "protocol/MarchMessages.h"
#include "server/Areas.h"
#include "server/Fleets.h"

namespace vz {

namespace {

std::vector<ArmyEntry> listOf(const Counts& troops) {
    std::vector<ArmyEntry> entries;
    for (const auto& [aid, num] : troops) entries.push_back({aid, num});
    return entries;
}

} // namespace

void addMarchArea(Router& router, GameState& state) {
    router.on<GetAllMarches>([&state](Lord&, const GetAllMarches&) {
        GetAllMarches::Answer answer;
        for (const auto& [id, march] : state.marches) answer.marches.push_back(march);
        for (const auto& [anchor, object] : state.sea.objects()) {
            if (object.oid != world::OBJECT_CAMP) continue;
            CampRecord camp;
            static_cast<WorldObject&>(camp) = object;
            answer.camps.push_back(camp);
        }
        for (const auto& [id, voyage] : state.merchantMarches) answer.merchant_marches.push_back(voyage);
        return answer;
    });
    router.on<GoMarch>([&state](Lord& lord, const GoMarch& go) {
        if (go.type == world::MARCH_TYPE_ATTACK_MONSTER) throw Refusal(Code::badRequest);
        (void)Fleets(state).launch(lord, go.type, {go.x, go.y}, go.army);
        return GoMarch::Answer{};
    });
    router.on<AttackMonster>([&state](Lord& lord, const AttackMonster& attack) {
        (void)Fleets(state).launch(lord, world::MARCH_TYPE_ATTACK_MONSTER, {attack.x, attack.y}, attack.army);
        return AttackMonster::Answer{lord.user.energy, lord.user.energy_time};
    });
    router.on<GatherBack>([&state](Lord& lord, const GatherBack& back) {
        Fleets(state).recall(lord, back.id);
        return GatherBack::Answer{};
    });
    router.on<CampBack>([&state](Lord& lord, const CampBack& back) {
        const WorldObject* camp = state.sea.at(back.x, back.y);
        if (!camp || camp->oid != world::OBJECT_CAMP) throw Refusal(Code::noTarget);
        Fleets(state).recall(lord, camp->mid);
        return CampBack::Answer{};
    });
    router.on<GetMarchArmy>([&state](Lord&, const GetMarchArmy& ask) {
        return GetMarchArmy::Answer{listOf(Fleets(state).troopsOf(ask.id))};
    });
    router.on<GetResourceArmy>([&state](Lord&, const GetResourceArmy& ask) {
        return GetResourceArmy::Answer{listOf(Fleets(state).troopsOf(ask.id))};
    });
}

void advanceMarches(GameState& state) {
    Fleets(state).advance();
}

} // namespace vz
