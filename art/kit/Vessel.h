#pragma once

#include "kit/Model.h"

namespace vz::art {

/// The measures and colours of a sailing ship.
struct Rig {
    double length, beam, freeboard;
    Colour hull, deck;
    int masts;
    double sailWidth, sailHeight;
    Colour sail, stripe;
    bool cargo, castle;
};

/// A ship along x, bow towards +x, its waterline on z = 0; its sails are turned `brace` degrees about the masts.
[[nodiscard]] Model vessel(const Rig& rig, double brace);

} // namespace vz::art
