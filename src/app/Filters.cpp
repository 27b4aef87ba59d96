/*
 * Switches a sprite between the grey shader and shader 0; if the grey one cannot be had, the
 * sprite is left unchanged.
 */
#include "app/Filters.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace vz {

bool addGrayFilter(Sprite& sprite, Renderer& renderer) {
    const auto gray = renderer.shader("shader/gray.vsh", "shader/gray.fsh");
    if (gray) sprite.setShader(*gray);
    return gray.has_value();
}

void removeFilter(Sprite& sprite) {
    sprite.setShader(0);
}

} // namespace vz
