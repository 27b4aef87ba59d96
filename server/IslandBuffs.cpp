/*
 * Grants, reads and ends the timed buffs in a lord's list, and keeps the protected bit of his
 * castle in step with the peace buff. A grant renews the record of its kind in place. Most ended
 * records may stay in the list, as they no longer count once read against the clock; ended peace
 * has to be swept out, since the bit on the castle knows no time.
 */
#include "server/IslandBuffs.h"

#include "protocol/WorldMessages.h"
#include "server/Refusal.h"

#include <algorithm>

namespace vz {

namespace {

const IslandBuffRow* rowGranting(const Rules& rules, int gid) {
    for (const auto& [number, row] : rules.islandBuffs.rows()) {
        if (std::ranges::find(row.contains, gid) != row.contains.end()) return &row;
    }
    return nullptr;
}

BuffRecord* recordOf(Lord& lord, int type) {
    const auto found = std::ranges::find(lord.buffs, type, &BuffRecord::bid);
    return found == lord.buffs.end() ? nullptr : &*found;
}

/// Sets or clears the castle's protection, and shows every player the castle as it is now.
void protectCastle(GameState& state, const Lord& lord, bool protect) {
    WorldObject* castle = state.sea.at(lord.castle.x, lord.castle.y);
    // Nothing is pushed when the bit already stands as asked, so renewing a running shield sends
    // the players no update.
    if (!castle || world::castleProtected(static_cast<int>(castle->value)) == protect) return;
    castle->value = protect ? castle->value | world::CASTLE_PROTECTED : castle->value & ~world::CASTLE_PROTECTED;
    state.pushToPlayers(WorldUpdated{castle->x, castle->y, *castle});
}

} // namespace

double workingBuff(const GameState& state, const Lord& lord, int type) {
    const std::int64_t now = state.now();
    for (const BuffRecord& buff : lord.buffs) {
        // The end itself no longer counts, which agrees with the sweep: at `end_time` a shield is
        // both without effect and due to be lifted.
        if (buff.bid == type && buff.begin_time <= now && now < buff.end_time) return buff.value;
    }
    return 0;
}

BuffRecord grantBuff(GameState& state, Lord& lord, const GoodsRow& goods) {
    const IslandBuffRow* row = goods.type == BUFF_GOODS ? rowGranting(state.rules, goods.gid) : nullptr;
    if (!row) throw Refusal(Code::badRequest);
    const std::int64_t now = state.now();
    // `para2` of 25 gives a value of 0.25.
    const BuffRecord granted{
        .bid = row->type, .value = goods.para2 / 100.0, .begin_time = now, .end_time = now + goods.para};
    BuffRecord* held = recordOf(lord, row->type);
    if (!held) {
        lord.buffs.push_back(granted);
        held = &lord.buffs.back();
    } else if (held->end_time > now && held->value == granted.value) {
        // With 100 seconds left and goods of 3600, the buff now ends 3700 seconds from now; its
        // beginning stays.
        held->end_time += goods.para;
    } else {
        *held = granted;
    }
    if (row->type == PEACE_BUFF) protectCastle(state, lord, true);
    return *held;
}

void breakPeace(GameState& state, Lord& lord) {
    std::erase_if(lord.buffs, [](const BuffRecord& buff) { return buff.bid == PEACE_BUFF; });
    protectCastle(state, lord, false);
}

void liftEndedShields(GameState& state) {
    const std::int64_t now = state.now();
    for (auto& [uid, lord] : state.lords) {
        const auto ended = [now](const BuffRecord& buff) { return buff.bid == PEACE_BUFF && buff.end_time <= now; };
        if (std::erase_if(lord.buffs, ended) > 0) protectCastle(state, lord, false);
    }
}

} // namespace vz
