/*
 * Marks a scene as closed once and passes that on to its director, if it has joined one.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace vz {

void Scene::close() {
    if (closed_) return;
    closed_ = true;
    if (director()) director()->close(*this);
}

} // namespace vz
