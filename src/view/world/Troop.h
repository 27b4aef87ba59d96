#pragma once

#include "engine/scene/Node.h"
#include "view/world/MarchLine.h"

#include <functional>

namespace vz {

class Client;
class Ship;

/// A fleet's ship, sailing its line in step with the server clock. A tap on it claims the touch, so that the map
/// neither scrolls nor hears it, and tells the layer.
class Troop : public Node {
public:
    static constexpr double TOUCH_HALF = 50;

    Troop(Client& client, MarchLine line, std::function<void(Troop&)> tapped);

    [[nodiscard]] const MarchLine& getData() const { return line_; }
    [[nodiscard]] bool isAttacking() const { return attacking_; }
    void setAttacking() { attacking_ = true; }

protected:
    /// Every return to the stage puts the ship where the clock says it is by now.
    void onEnter() override;

private:
    [[nodiscard]] bool inTouchBox(Vec2 world) const;

    Client& client_;
    MarchLine line_;
    bool attacking_ = false;
};

} // namespace vz
