/*
 * Puts a self-removing node on the running scene, so the pointers returned are only borrowed and
 * must not be kept past the two seconds of flight.
 */
#include "view/effect/Fly.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "view/base/ZOrder.h"

namespace vz {

namespace {
constexpr double FLIGHT_SECONDS = 2;
constexpr const char* FONT = "fonts/Lato-Bold.ttf";
constexpr Color3 EDGE{20, 41, 61};
} // namespace

Fly* Fly::create(Director& director, Vec2 at, double rise) {
    Scene* scene = director.runningScene();
    if (scene == nullptr) return nullptr;
    return &scene->addChild(std::make_unique<Fly>(at, rise), Z_FLOAT);
}

Fly* Fly::text(Director& director, FontLibrary& fonts, Vec2 at, const std::string& text, Color3 color, double size,
               double rise) {
    Fly* fly = create(director, at, rise);
    if (fly == nullptr) return nullptr;
    auto& label = fly->add<Label>(fonts, FONT, size, text);
    label.setAnchor({0.5, 0.5});
    label.setColor(color);
    label.setOutline(EDGE, 2);
    return fly;
}

Fly::Fly(Vec2 at, double rise) {
    // A move takes its start from where the node stands when it is run.
    setPosition(at);
    // Rising and fading run side by side for the same time, and the removal waits for both.
    // Content hung on the node after construction rises with it.
    run(sequence(spawn(moveBy(FLIGHT_SECONDS, {0, rise}), fadeOut(FLIGHT_SECONDS)), removeSelf()));
}

} // namespace vz
