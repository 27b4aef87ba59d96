/*
 * Turns a description of numbered frames into a cached animation, and that into sprites which play
 * it.
 */
#include "view/effect/FrameEffect.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/effect/Animate.h"
#include "engine/effect/AnimationCache.h"
#include "engine/effect/Effects.h"
#include "engine/render/SpriteFrameCache.h"

#include <fmt/format.h>

namespace vz {

std::shared_ptr<const Animation> FrameEffect::animation(Engine& engine) const {
    // The key alone decides what is found, so two effects with different frames or delays need
    // different keys.
    return engine.animations().obtain(key, [&] {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(count));
        for (int i = first; i < first + count; ++i) names.push_back(fmt::format(fmt::runtime(frames), i));
        if (sheet.empty()) return engine.effects().pictureAnimation(names, delay);
        // The first frame stands for the whole sheet: if it is known, the sheet is not read again.
        // This needs a count of at least 1.
        if (!engine.spriteFrames().frame(names.front())) (void)engine.spriteFrames().addSheet(sheet);
        return engine.effects().sheetAnimation(names, delay);
    });
}

std::unique_ptr<Sprite> FrameEffect::make(Engine& engine) const {
    auto animation = this->animation(engine);
    // The first frame is set at once, so the sprite has its picture before the action runs.
    auto sprite = std::make_unique<Sprite>(animation->frames().empty() ? std::nullopt
                                                                       : std::optional(animation->frames().front()));
    sprite->run(loop ? forever(animate(animation)) : animate(animation));
    return sprite;
}

} // namespace vz
