/*
 * Drives a fish with two nodes at once: the picture runs the endless sequence of swim and turn
 * frames, and each leg in it starts a matching move on the parent node. The picture's fixed
 * offset, 0 or -w, decides which end the node's swing starts from, so the path spans -w to 0 in
 * both cases. A start between the ends first brings the picture alone to one end.
 */
#include "view/fish/Fish.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/effect/Animate.h"
#include "engine/effect/Animation.h"
#include "engine/scene/Sprite.h"
#include "view/effect/FrameEffect.h"

#include <fmt/format.h>

#include <cmath>

namespace vz {
namespace {

FrameEffect fishFrames(int ani, bool turn) {
    return {.key = fmt::format("fish_{}_{}", turn ? "turn" : "swim", ani),
            .sheet = fmt::format("fish/fish{}.plist", ani),
            .frames = fmt::format("fish{}_mc_{{:04d}}", ani),
            .first = turn ? Fish::FRAMES : 0,
            .count = Fish::FRAMES,
            .delay = turn ? Fish::TURN_FRAME_INTERVAL : Fish::SWIM_FRAME_INTERVAL,
            .loop = false};
}

} // namespace

std::unique_ptr<Fish> Fish::create(Engine& engine, int ani) {
    return std::make_unique<Fish>(engine, ani);
}

Fish::Fish(Engine& engine, int ani)
    : swim_(fishFrames(ani, false).animation(engine)), turn_(fishFrames(ani, true).animation(engine)), engine_(engine) {
    fish_ = &add<Sprite>();
    fish_->setAnchor({0.5, 0.5});
}

void Fish::playRandom(int n, double w) {
    // With no cycles or no frames a leg would take no time, so the fish is left standing.
    if (n <= 0 || swim_->frames().empty()) return;
    // The size of k gives the distance from the right end in cycles, its sign the way the fish
    // faces.
    const int k = engine_.random().between(-n, n);
    const double cycle = FRAMES * SWIM_FRAME_INTERVAL;
    std::unique_ptr<Action> start;
    bool leftFirst = true;
    if (k == 0) {
        fish_->setPosition({0, 0});
    } else if (std::abs(k) == n) {
        fish_->setPosition({-w, 0});
        leftFirst = false;
    } else if (k > 0) {
        // Partway along, facing right: the picture itself swims the rest of the way to the right end.
        face(false);
        // With n 4, w 200 and k 1 the picture starts at -50 and reaches 0 in one cycle of 0.8
        // seconds, the pace of a full leg.
        fish_->setPosition({-w * k / n, 0});
        start = spawn(moveTo(cycle * k, {0, 0}), swim(k));
    } else {
        face(true);
        fish_->setPosition({-w * -k / n, 0});
        // With n 4, w 200 and k -1 it starts at -50 and swims the remaining 150 points to the left
        // end in three cycles.
        start = spawn(moveTo(cycle * (n + k), {-w, 0}), swim(n + k));
        leftFirst = false;
    }
    auto round = forever(sequence(leg(leftFirst, n, w), leg(!leftFirst, n, w)));
    fish_->run(start ? sequence(std::move(start), std::move(round)) : std::move(round));
}

std::unique_ptr<Action> Fish::leg(bool leftward, int n, double w) {
    const double seconds = FRAMES * SWIM_FRAME_INTERVAL * n;
    // The sequence runs on the picture, so the call is what sets the node moving. Move and swim
    // last equally long, and the node therefore rests while the turn plays.
    return sequence(call([this, leftward, seconds, w] {
                        face(leftward);
                        run(moveBy(seconds, {leftward ? -w : w, 0}));
                    }),
                    swim(n), animate(turn_));
}

std::unique_ptr<Action> Fish::swim(int times) const {
    return repeat(times, animate(swim_));
}

void Fish::face(bool left) {
    fish_->setScale(left ? 1 : -1, 1);
}

} // namespace vz
