/*
 * Builds looping birds from one sheet animation; the group is a plain node whose three children
 * each come from the single-bird function, so they share the cached frames.
 */
#include "view/effect/Bird.h"

#include "view/effect/FrameEffect.h"

namespace vz::Bird {

std::unique_ptr<Sprite> create(Engine& engine) {
    static const FrameEffect wings{.key = "bird",
                                   .sheet = "effect/flybird/albatross_walk_top.plist",
                                   .frames = "albatross_walk_top_{:05d}.png",
                                   .first = 1,
                                   .count = 30,
                                   .delay = 0.04};
    return wings.make(engine);
}

std::unique_ptr<Node> createGroup(Engine& engine) {
    auto group = std::make_unique<Node>();
    struct Place {
        double scale;
        Vec2 at;
    };
    // The places are offsets from the group's own origin, so moving the group keeps the formation:
    // the large bird stands at the origin, the small ones up to 13 points away.
    for (const Place place : {Place{0.5, {0, 0}}, Place{0.3, {5, 13}}, Place{0.3, {10, 0}}}) {
        auto bird = create(engine);
        bird->setScale(place.scale);
        bird->setPosition(place.at);
        group->addChild(std::move(bird));
    }
    return group;
}

} // namespace vz::Bird
