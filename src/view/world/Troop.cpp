/*
 * Moves a ship along its line with one timed action and ties a menu to it. The action is rebuilt
 * from the server clock in `onEnter`; `addTip` schedules the update that hands the ship's place to
 * the `follow` link, and `removeTip`, which leaving the stage also calls, stops it.
 */
#include "view/world/Troop.h"

#include "engine/action/Actions.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/parts/RingIcons.h"
#include "view/ship/Ship.h"
#include "view/world/TipMarch.h"

namespace vz {

Troop::Troop(Client& client, MarchLine line, const FleetLinks& links)
    : client_(client), line_(std::move(line)), links_(links) {
    auto& ship = add<Ship>(client.engine(), Ship::kindOf(line_.type));
    ship.play(line_.direction());
    addTouchListener({.began = [this](const Touch& touch) { return inTouchBox(touch.location); },
                      .ended =
                          [this](const Touch& touch) {
                              // Tested again, so a finger that slid off the ship before lifting
                              // opens nothing.
                              if (inTouchBox(touch.location)) addTip();
                          },
                      .swallows = true});
}

bool Troop::inTouchBox(Vec2 world) const {
    const Vec2 local = toLocal(world);
    return std::abs(local.x) <= TOUCH_HALF && std::abs(local.y) <= TOUCH_HALF;
}

void Troop::addTip() {
    if (tip_) return;
    if (links_.closeTileMenu) links_.closeTileMenu();
    TipMarch* menu = Layer::addSelf(client_.director(), std::make_unique<TipMarch>(client_, *this));
    if (!menu) return;
    tip_ = Handle<TipMarch>(*menu);
    scheduleUpdate();
    // Follows at once instead of waiting for the next frame.
    update(0);
}

TipMarch* Troop::tip() const {
    return tip_.get();
}

void Troop::removeTip() {
    unscheduleUpdate();
    if (TipMarch* menu = tip_.get()) RingIcons::close(*menu);
    // Cleared while the old menu still shrinks, so that `addTip` can open a new one.
    tip_ = {};
}

void Troop::update(double) {
    if (tip_ && links_.follow) links_.follow(toWorld({0, 0}));
}

void Troop::onEnter() {
    // A move left from an earlier stay would otherwise run beside the new one.
    stopAllActions();
    const std::int64_t now = client_.stores().system().getServerTime();
    setPosition(line_.positionAt(now));
    const std::int64_t left = line_.end_time - now;
    // With `end_time` 1000 and the clock at 940 the rest takes 60 seconds; a line already over
    // gets no move.
    if (left > 0) run(moveTo(static_cast<double>(left), line_.to));
}

void Troop::onExit() {
    // The menu is no child of the ship, so it has to be closed here.
    removeTip();
}

} // namespace vz
