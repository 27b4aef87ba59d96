#include "view/effect/Fly.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "view/base/ZOrder.h"

namespace vz {

namespace {
constexpr double FLIGHT_SECONDS = 2;
}

Fly* Fly::create(Director& director, Vec2 at, double rise) {
    Scene* scene = director.runningScene();
    if (scene == nullptr) return nullptr;
    auto& fly = scene->addChild(std::make_unique<Fly>(rise), Z_FLOAT);
    fly.setPosition(at);
    return &fly;
}

Fly::Fly(double rise) {
    run(sequence(spawn(moveBy(FLIGHT_SECONDS, {0, rise}), fadeOut(FLIGHT_SECONDS)), removeSelf()));
}

} // namespace vz
