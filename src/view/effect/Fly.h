#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <string>

namespace vz {

class Director;
class FontLibrary;

/// What floats up from a point of the screen and fades: a gain, a loss, a sign. The caller hangs the content on it.
class Fly : public Node {
public:
    /// Adds a fly to the running scene at a point of it; none when no scene runs.
    static Fly* create(Director& director, Vec2 at, double rise = 100);
    /// A fly that carries a line of text with the dark edge of text over the map.
    static Fly* text(Director& director, FontLibrary& fonts, Vec2 at, const std::string& text, Color3 color,
                     double size, double rise = 100);

    Fly(Vec2 at, double rise);
};

} // namespace vz
