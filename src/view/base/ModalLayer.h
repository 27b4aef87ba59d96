#pragma once

#include "engine/base/Color.h"
#include "view/base/Layer.h"

#include <optional>

namespace vz {

class Panel;

/// A layer that keeps every touch from what lies beneath it, drawn as a fill over the whole screen or not at all.
class ModalLayer : public Layer {
public:
    explicit ModalLayer(std::optional<Color3> fill = std::nullopt, double opacity = 1);

protected:
    void onEnter() override;

private:
    Panel* fill_ = nullptr;
};

} // namespace vz
