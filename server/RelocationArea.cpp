/*
 * Registers the rules for moving a castle, paid by item or by gold, and for putting out its fire.
 * Both moves share relocate(), which makes its checks before it touches the sea; a Refusal goes up
 * to Router::handle() and becomes an error code. The rules hold the state by reference, so it must
 * outlive the router.
 */
#include "config/SeaRules.h"
#include "protocol/WorldMessages.h"
#include "server/Areas.h"
#include "server/Purse.h"

namespace vz {

namespace {

/// Moves the lord's castle to a free 3 by 3 place anchored at (x, y); its own old tiles do not count as free.
WorldObject relocate(GameState& state, Lord& lord, int x, int y) {
    if (!state.sea.isFree(x, y, 3)) throw Refusal(Code::badRequest);
    WorldObject* castle = state.sea.at(lord.castle.x, lord.castle.y);
    if (!castle || castle->oid != world::OBJECT_CASTLE || castle->uid != lord.user.uid) throw Refusal(Code::noTarget);
    // remove() erases the object that castle points to, so a copy is taken first. It carries the
    // other fields, such as the flags in value, to the new place.
    WorldObject moved = *castle;
    state.sea.remove(lord.castle.x, lord.castle.y);
    moved.x = x;
    moved.y = y;
    state.sea.place(moved);
    lord.castle = {x, y};
    return moved;
}

} // namespace

void addRelocationArea(Router& router, GameState& state) {
    router.on<TeleportByProps>([&state](Lord& lord, const TeleportByProps& move) {
        if (!lord.bag.contains(sea::RELOCATION_ITEM)) throw Refusal(Code::notEnoughItems);
        WorldObject castle = relocate(state, lord, move.x, move.y);
        const std::int64_t left = useItem(lord.bag, sea::RELOCATION_ITEM);
        return TeleportByProps::Answer{sea::RELOCATION_ITEM, left, castle};
    });
    router.on<TeleportByGold>([&state](Lord& lord, const TeleportByGold& move) {
        if (lord.user.gold < sea::RELOCATION_GOLD) throw Refusal(Code::notEnoughGold);
        // The gold is taken after the move because relocate() can still refuse, and a refused lord
        // must not be charged.
        WorldObject castle = relocate(state, lord, move.x, move.y);
        lord.user.gold -= sea::RELOCATION_GOLD;
        return TeleportByGold::Answer{lord.user.gold, castle};
    });
    router.on<DouseFire>([&state](Lord& lord, const DouseFire&) {
        WorldObject* castle = state.sea.at(lord.castle.x, lord.castle.y);
        const bool burning = castle && world::castleBurning(static_cast<int>(castle->value), castle->mid, state.now());
        if (!burning) throw Refusal(Code::badRequest);
        // pay() throws when stone is short, so the fire is put out only after it returns.
        pay(lord.user, {.stone = sea::dousePrice(lord.user.castleLevel)});
        castle->value &= ~static_cast<std::int64_t>(world::CASTLE_BURNING);
        castle->mid = 0;
        return DouseFire::Answer{lord.user.stone};
    });
}

} // namespace vz
