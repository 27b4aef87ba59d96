#include "view/world/Troop.h"

#include "engine/action/Actions.h"
#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/ship/Ship.h"

namespace vz {

Troop::Troop(Client& client, MarchLine line, std::function<void(Troop&)> tapped)
    : client_(client), line_(std::move(line)) {
    auto& ship = add<Ship>(client.engine(), Ship::kindOf(line_.type));
    ship.play(line_.direction());
    addTouchListener({.began = [this](const Touch& touch) { return inTouchBox(touch.location); },
                      .ended =
                          [this, tapped = std::move(tapped)](const Touch& touch) {
                              if (inTouchBox(touch.location) && tapped) tapped(*this);
                          },
                      .swallows = true});
}

bool Troop::inTouchBox(Vec2 world) const {
    const Vec2 local = toLocal(world);
    return std::abs(local.x) <= TOUCH_HALF && std::abs(local.y) <= TOUCH_HALF;
}

void Troop::onEnter() {
    stopAllActions();
    const std::int64_t now = client_.stores().system().getServerTime();
    setPosition(line_.positionAt(now));
    const std::int64_t left = line_.end_time - now;
    if (left > 0) run(moveTo(static_cast<double>(left), line_.to));
}

} // namespace vz
