/*
 * Loops twelve separate star pictures, about a quarter of a second a round, on a sprite shrunk to
 * 0.4.
 */
#include "view/effect/ExpEffect.h"

#include "view/effect/FrameEffect.h"

namespace vz::ExpEffect {

std::unique_ptr<Sprite> create(Engine& engine) {
    static const FrameEffect twinkle{
        .key = "effect_exp", .frames = "effect/stars/star_{:02d}.png", .first = 1, .count = 12, .delay = 0.02};
    auto star = twinkle.make(engine);
    star->setScale(0.4);
    return star;
}

} // namespace vz::ExpEffect
