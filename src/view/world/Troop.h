#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "view/world/FleetLinks.h"
#include "view/world/MarchLine.h"

namespace vz {

class Client;
class TipMarch;

/// A fleet's ship, sailing its line in step with the server clock. A tap on it claims the touch, so that the map
/// neither scrolls nor hears it, and opens the fleet's ring menu, which the camera follows the ship under.
class Troop : public Node {
public:
    static constexpr double TOUCH_HALF = 50;

    /// `links` belong to the march layer, which outlives its ships.
    Troop(Client& client, MarchLine line, const FleetLinks& links);

    [[nodiscard]] const MarchLine& getData() const { return line_; }
    [[nodiscard]] bool isAttacking() const { return attacking_; }
    void setAttacking() { attacking_ = true; }

    /// Opens the fleet's ring menu, unless it is open, and keeps the ship in the middle of the window.
    void addTip();
    /// Stops following the ship and closes its menu.
    void removeTip();
    [[nodiscard]] TipMarch* tip() const;

protected:
    /// Every return to the stage puts the ship where the clock says it is by now.
    void onEnter() override;
    void onExit() override;
    void update(double seconds) override;

private:
    [[nodiscard]] bool inTouchBox(Vec2 world) const;

    Client& client_;
    MarchLine line_;
    const FleetLinks& links_;
    Handle<TipMarch> tip_;
    bool attacking_ = false;
};

} // namespace vz
