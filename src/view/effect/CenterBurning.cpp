/*
 * Plays ten sheet frames in a loop of half a second; the static description is filled in once, and
 * each call makes a new sprite over the shared animation.
 */
#include "view/effect/CenterBurning.h"

#include "view/effect/FrameEffect.h"

namespace vz::CenterBurning {

std::unique_ptr<Sprite> create(Engine& engine) {
    static const FrameEffect flames{.key = "center_burning",
                                    .sheet = "effect/basefire/tarqenzhaohuo.plist",
                                    .frames = "res/tarqenzhaohuo/tarqenshouchuanghuo{:02d}.png",
                                    .first = 0,
                                    .count = 10,
                                    .delay = 0.05};
    return flames.make(engine);
}

} // namespace vz::CenterBurning
