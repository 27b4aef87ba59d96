/*
 * Keeps one line per fleet in `marches_` and, under the same id, the track and the ship drawn for
 * it. A new record is turned into a line, replaces the old one in `addLine`, and `updateMarch`
 * then decides which nodes it needs. The same decision runs for all lines after the screen has
 * moved. Server time removes fleets that have arrived, and a returning fleet with a result first
 * plays its battle, during which its line is stored but not drawn.
 */
#include "view/world/MarchLayer.h"

#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Handle.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/effect/FrameEffect.h"
#include "view/world/Track.h"
#include "view/world/Troop.h"

namespace vz {

namespace {

constexpr int DIE = 4;
constexpr double BATTLE_SECONDS = 3;

// The drawn way runs from `from` to `to` and is swapped for a fleet going home, while `to_x` and
// `to_y` keep naming the target in both directions.
MarchLine lineOf(const MarchRecord& march) {
    MarchLine line{.id = std::to_string(march.id),
                   .uid = march.uid,
                   .type = march.type,
                   .action = march.action,
                   .result = march.result,
                   .to_x = march.to_x,
                   .to_y = march.to_y,
                   .begin_time = march.begin_time,
                   .end_time = march.end_time,
                   .isSelf = march.isSelf,
                   .isFriend = march.isFriend,
                   .isEnemy = march.isEnemy};
    // Moves from the target's anchor tile to the middle of its square: size 1 adds 0, size 2 adds
    // 0.5, and size 3 at tile 10 gives 11.
    const double k = (march.size - 1) * 0.5;
    const Vec2 castle = world::tile2pos(march.from_x + 1, march.from_y + 1);
    const Vec2 target = world::tile2pos(march.to_x + k, march.to_y + k);
    const bool outward = march.type == MerchantMarch::TYPE || march.action == 1;
    line.from = outward ? castle : target;
    line.to = outward ? target : castle;
    return line;
}

} // namespace

MarchLayer::MarchLayer(Client& client) : client_(client) {
    listen<ServerTimeChanged>(client_.events(), [this](const ServerTimeChanged& time) { arrive(time.time); });
}

void MarchLayer::addMarch(const DrawnMarch& march) {
    if (const auto* record = std::get_if<MarchRecord>(&march)) return addLine(lineOf(*record));
    const auto* voyage = std::get_if<MerchantMarch>(&march);
    // A merchant ship that never sailed has no way to draw; camps are objects of the sea.
    if (voyage == nullptr || !voyage->from_x || !voyage->from_y) return;
    MarchLine line{.id = voyage->id,
                   .uid = voyage->uid,
                   .type = MerchantMarch::TYPE,
                   .to_x = voyage->to_x,
                   .to_y = voyage->to_y,
                   .begin_time = voyage->begin_time,
                   .end_time = voyage->end_time,
                   .isSelf = voyage->isSelf};
    const double k = (voyage->size - 1) * 0.5;
    line.from = world::tile2pos(*voyage->from_x + 1, *voyage->from_y + 1);
    line.to = world::tile2pos(voyage->to_x + k, voyage->to_y + k);
    addLine(std::move(line));
}

void MarchLayer::addLine(MarchLine line) {
    const bool outward = line.isMerchant() || line.action == 1;
    // The battle has to start before `removeMarch`, which spares the old ship only if it is
    // already attacking. Without a drawn ship there is no battle, and the way home is drawn at
    // once.
    if (line.result && !outward) {
        if (Troop* going = getTroop(line.id)) playAttack(*going, line);
    }
    removeMarch(line.id);
    // A fleet that died is not stored again; a battle already started still runs to its end.
    if (line.result == DIE) return;
    // Copied because `line` is moved from in the next statement.
    const std::string id = line.id;
    marches_[id] = std::move(line);
    updateMarch(marches_[id]);
}

// `id` must not refer to the key or the line inside `marches_`, since that entry is erased first
// and `id` is used afterwards.
void MarchLayer::removeMarch(const std::string& id) {
    marches_.erase(id);
    if (const auto track = tracks_.find(id); track != tracks_.end()) {
        track->second->removeFromParent();
        tracks_.erase(track);
    }
    if (const auto troop = troops_.find(id); troop != troops_.end()) {
        // A ship whose battle plays stays until the battle is over.
        if (!troop->second->isAttacking()) troop->second->removeFromParent();
        troops_.erase(troop);
    }
}

void MarchLayer::updateAllMarches() {
    dirty_ = true;
    for (const auto& [id, line] : marches_) updateMarch(line);
}

void MarchLayer::updateMarch(const MarchLine& line) {
    const auto stored = marches_.find(line.id);
    // Accepts only the stored line itself, not a copy, and leaves a fighting one alone until its
    // battle ends.
    if (line.attacking || stored == marches_.end() || &stored->second != &line) return;
    // The corners are worked out once after each move and shared by all lines. Without a director
    // the flag stays set, so a later call tries again.
    if (dirty_ && director() != nullptr) {
        const Size window = director()->designSize();
        p1_ = toLocal({0, 0});
        p2_ = toLocal({window.width, window.height});
        // Local space may run against the screen's axes; after the swaps `p1_` holds the smaller
        // value on both.
        if (p1_.x > p2_.x) std::swap(p1_.x, p2_.x);
        if (p1_.y > p2_.y) std::swap(p1_.y, p2_.y);
        dirty_ = false;
    }
    const bool shown = line.crosses(p1_, p2_);
    // A line on screen has a track and a ship, the player's own line off screen keeps the ship
    // alone, and a stranger's off screen has neither.
    const bool own = client_.stores().user().getUid() == line.uid;
    if (shown && !tracks_.contains(line.id))
        tracks_[line.id] = &addChild(std::make_unique<Track>(client_.engine(), line), 0);
    if (!shown) {
        if (const auto track = tracks_.find(line.id); track != tracks_.end()) {
            track->second->removeFromParent();
            tracks_.erase(track);
        }
    }
    if ((shown || own) && !troops_.contains(line.id)) {
        troops_[line.id] = &addChild(std::make_unique<Troop>(client_, line, links_), 1);
    } else if (!shown && !own) {
        if (const auto troop = troops_.find(line.id); troop != troops_.end()) {
            troop->second->removeFromParent();
            troops_.erase(troop);
        }
    }
}

Troop* MarchLayer::getTroop(const std::string& id) const {
    const auto found = troops_.find(id);
    return found == troops_.end() ? nullptr : found->second;
}

// `line` is the caller's copy, not yet stored: the flag set here travels with it into `marches_`
// and holds back drawing.
void MarchLayer::playAttack(Troop& troop, MarchLine& line) {
    static const FrameEffect fight{
        .key = "effect_fight", .frames = "effect/fight/{:02d}.png", .first = 1, .count = 10, .delay = 0.05};
    troop.setAttacking();
    line.attacking = true;
    auto& effect = addChild(fight.make(client_.engine()), 1);
    effect.setAnchor({0.5, 0.5});
    effect.setScale(0.5);
    // On a returning line `from` is the target, so the fight appears where the fleet fought.
    effect.setPosition(line.from);
    const std::string id = line.id;
    const int x = line.to_x;
    const int y = line.to_y;
    // The ship has left `troops_` by now and may be gone before the time is up, hence the handle.
    // The line is looked up by id for the same reason: it may have been removed or never stored.
    effect.after(BATTLE_SECONDS, [this, &effect, ship = Handle<Node>(troop), id, x, y] {
        effect.removeFromParent();
        if (Node* old = ship.get()) old->removeFromParent();
        if (const auto stored = marches_.find(id); stored != marches_.end()) {
            stored->second.attacking = false;
            updateMarch(stored->second);
        }
        if (links_.updatePoint) links_.updatePoint(x, y);
    });
}

// Outward marches stay past their end time until a newer record comes. With an end time of 500, a
// returning fleet goes at the first tick of 500 or later.
void MarchLayer::arrive(std::int64_t serverTime) {
    std::vector<std::string> arrived;
    for (const auto& [id, line] : marches_) {
        if ((line.isMerchant() || line.isReturning()) && line.end_time <= serverTime) arrived.push_back(id);
    }
    // Removed in a second pass over copied ids, because erasing inside the first loop would
    // invalidate its iterator.
    for (const std::string& id : arrived) removeMarch(id);
}

} // namespace vz
