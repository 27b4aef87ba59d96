/*
 * Spins a coin through twelve sheet frames in just under half a second, over and over, at the
 * sheet's own size since no scale is set here.
 */
#include "view/effect/Gold.h"

#include "view/effect/FrameEffect.h"

namespace vz::Gold {

std::unique_ptr<Sprite> create(Engine& engine) {
    static const FrameEffect spin{.key = "effect_gold",
                                  .sheet = "effect/resource/e_ui_main_gold.plist",
                                  .frames = "e_ui_main_gold_{:05d}.png",
                                  .first = 0,
                                  .count = 12,
                                  .delay = 0.04};
    return spin.make(engine);
}

} // namespace vz::Gold
