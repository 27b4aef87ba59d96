/*
 * Completes each movement record with whose it is, then passes it to the world scene, the object
 * cache and the player's own list. A fleet under way is drawn, a returning one is also settled at
 * its target, and one in any other state is taken off the map and noted on its target tile. The
 * public entry points return at once without a view, so the private helper can use it unchecked.
 */
#include "model/MarchProxy.h"

#include "config/WorldUtil.h"
#include "model/AllianceProxy.h"
#include "model/BuffProxy.h"
#include "model/MerchantProxy.h"
#include "model/StoreRequests.h"
#include "model/UserProxy.h"
#include "model/WorldProxy.h"

#include <fmt/format.h>

namespace vz {

bool MarchProxy::isSelf(std::int64_t uid) const {
    // Before login the uid is an empty optional, which equals no number, so no fleet counts as the
    // player's own.
    return stores_.user->getUid() == uid;
}

void MarchProxy::update(MarchRecord march) {
    if (view_ == nullptr) return;
    march.isSelf = isSelf(march.uid);
    march.isFriend = stores_.alliance->isAlly(march.uid);
    // This goes by the target's owner alone: a fleet heading for the player or an ally is marked.
    march.isEnemy = isSelf(march.to_uid) || stores_.alliance->isAlly(march.to_uid);

    if (march.action == world::MARCH_ACTION_GO) {
        view_->addMarch(march);
    } else if (march.action == world::MARCH_ACTION_BACK) {
        view_->addMarch(march);
        settleReturn(march);
    } else {
        // The fleet has stopped at its target, so the cached object takes its owner and id before
        // the tile is redrawn. Without a cached object only the drawing is removed.
        if (WorldObject* target = stores_.world->getObject(march.to_x, march.to_y)) {
            target->uid = march.uid;
            target->mid = march.id;
            view_->updatePoint(target->x, target->y);
        }
        view_->removeMarch(march.id);
    }

    if (march.isSelf) {
        view_->addMarchTip(march);
        // Any battle march of the player's own ends the peace protection, including one that comes
        // in through setAll.
        if (world::marchIsBattle(march.type)) stores_.buffs->removeBuff(BuffProxy::PEACE_PROTECTION);
    }
}

void MarchProxy::settleReturn(const MarchRecord& march) {
    const WorldObject* target = stores_.world->getObject(march.to_x, march.to_y);
    if (target == nullptr) return;
    const int result = march.result.value_or(0);
    if (march.type == world::MARCH_TYPE_ATTACK_MONSTER && result == world::MARCH_RESULT_WIN) {
        stores_.world->removeObject(target->x, target->y, true);
    } else if (march.type == world::MARCH_TYPE_ATTACK_MONSTER && result == world::MARCH_RESULT_DIE && march.isSelf) {
        view_->toast(Text::monsterLost);
    } else if (march.type == world::MARCH_TYPE_ATTACK_CAMP && result == world::MARCH_RESULT_VICTORY) {
        // The id is copied first, because target points at the cached object that the next line
        // removes.
        const std::int64_t camp = target->mid;
        stores_.world->removeObject(target->x, target->y, true);
        view_->removeMarchTip(camp);
    } else if (march.type == world::MARCH_TYPE_GATHER) {
        // What is left after gathering is not known here, so the tile is asked for; the answer
        // comes back through Listener::tileChanged, which replaces and redraws it.
        stores_.requests->send(GetWorldPoint{target->x, target->y});
    }
}

void MarchProxy::addCamp(CampRecord camp) {
    if (view_ == nullptr) return;
    camp.id = camp.mid;
    camp.isSelf = isSelf(camp.uid);
    camp.isFriend = stores_.alliance->isAlly(camp.uid);
    // The fleet that arrived was drawn under the same id, so it has to go before the camp appears
    // on the tile.
    view_->removeMarch(camp.id);
    if (camp.isSelf) view_->addMarchTip(camp);
    stores_.world->addObject(camp);
    view_->updatePoint(camp.x, camp.y);
}

void MarchProxy::updateMerchant(MerchantMarch voyage) {
    if (view_ == nullptr) return;
    // The id is built from the owner, as in "uid_42" for uid 42, so a later voyage of the same
    // player is drawn under the same id.
    voyage.id = fmt::format("uid_{}", voyage.uid);
    voyage.size = 2;
    voyage.type = world::MARCH_TYPE_MERCHANT;
    voyage.isSelf = isSelf(voyage.uid);
    view_->addMarch(voyage);
    if (!voyage.isSelf) return;
    // The store takes the voyage before the row is renewed, since updateMerchantTip is handed no
    // voyage.
    stores_.merchant->setMarch(voyage);
    view_->updateMerchantTip();
}

void MarchProxy::setAll(std::span<const MarchRecord> marches, std::span<const CampRecord> camps,
                        std::span<const MerchantMarch> voyages) {
    if (view_ == nullptr) return;
    // Listed fleets go through update, so they have the same effects as single pushes.
    for (const MarchRecord& march : marches) update(march);
    for (CampRecord camp : camps) {
        camp.id = camp.mid;
        camp.isSelf = isSelf(camp.uid);
        camp.isFriend = stores_.alliance->isAlly(camp.uid);
        view_->addMarchTip(camp);
    }
    for (const MerchantMarch& voyage : voyages) updateMerchant(voyage);
}

} // namespace vz
