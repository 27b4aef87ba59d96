/*
 * Lays a row of footprints along a turned node and slides the whole row by one unit on each
 * update. The constructor fixes the number of sprites; `update` only moves the row and hides what
 * lies off the way.
 */
#include "view/world/Track.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace vz {

namespace {

constexpr Color3 COLOR_YELLOW{255, 255, 0};
constexpr Color3 COLOR_GREEN{0, 255, 0};
constexpr Color3 COLOR_RED{255, 0, 0};

std::optional<Color3> tintOf(const MarchLine& line) {
    // Tested first, since the own merchant ship also has `isSelf` set and would come out green.
    if (line.isMerchant() && line.isSelf) return COLOR_YELLOW;
    if (line.isSelf || line.isFriend) return COLOR_GREEN;
    if (line.isEnemy) return COLOR_RED;
    return std::nullopt;
}

} // namespace

int Track::footprintsFor(double distance) {
    // The row starts before the way, hence the extra one: a distance of 100 gives 4 + 1 = 5
    // footprints, at -16, 16, 48, 80 and 112.
    return static_cast<int>(std::ceil(distance / STEP)) + 1;
}

Track::Track(Engine& engine, const MarchLine& line) {
    const double distance = line.distance();
    distance_ = distance;
    setPosition(line.from);
    setRotation(line.rotation());
    const int wanted = footprintsFor(distance);
    windowed_ = wanted > MAX_FOOTPRINT_COUNT;
    const int count = windowed_ ? MAX_FOOTPRINT_COUNT : wanted;
    batch_ = &add<Node>();
    const std::optional<Picture> footprint = engine.textures().picture("world/footprint.png");
    const std::optional<Color3> tint = tintOf(line);
    for (int i = 1; i <= count; ++i) {
        auto& step = batch_->add<Sprite>(footprint);
        step.setAnchor({0.5, 0.5});
        step.setPosition({STEP * i - 48, 0});
        if (tint) step.setColor(*tint);
    }
    scheduleUpdate();
}

void Track::update(double) {
    double x = phase_;
    if (windowed_ && director() != nullptr) {
        const Size window = director()->designSize();
        // In local coordinates x runs along the way, so this is the point abreast of the window's
        // centre; half the row's length, 67 * 32 / 2 = 1072, is taken off to centre the row there.
        x += toLocal({window.width / 2, window.height / 2}).x - (MAX_FOOTPRINT_COUNT - 1) * STEP / 2;
    }
    batch_->setPosition({x, 0});
    for (const auto& step : batch_->children()) {
        const double at = x + step->position().x;
        step->setVisible(at >= 0 && at <= distance_);
    }
    // When 31 wraps to 0, each footprint stands one unit beyond where the one behind it just
    // stood, so the glide goes on unbroken.
    phase_ = (phase_ + 1) % static_cast<int>(STEP);
}

} // namespace vz
