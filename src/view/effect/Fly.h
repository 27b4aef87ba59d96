#pragma once

#include "engine/scene/Node.h"

namespace vz {

class Director;

/// What floats up from a point of the screen and fades: a gain, a loss, a sign. The caller hangs the content on it.
class Fly : public Node {
public:
    /// Adds a fly to the running scene at a point of it; none when no scene runs.
    static Fly* create(Director& director, Vec2 at, double rise = 100);

    explicit Fly(double rise);
};

} // namespace vz
