#pragma once

#include "view/base/PopupLayer.h"

#include <memory>

namespace vz {

class Engine;
class Sprite;

/// The celebration of a new lord level, over the whole window: a turning crest, the level on a banner, three stars
/// and rays. It cannot be tapped away for its first two seconds; the back key closes it at any time.
class PopupLevelUp : public PopupLayer {
public:
    static constexpr double BLOCKED_SECONDS = 2;

    [[nodiscard]] static std::unique_ptr<PopupLevelUp> create(Engine& engine, int level);

    PopupLevelUp(Engine& engine, int level);

private:
    /// A frame of the level-up sheet, at a point of the popup, growing from nothing.
    Sprite& addBanner(const char* frame, Vec2 at);
    void addRays();
    [[nodiscard]] std::unique_ptr<Sprite> frame(const char* name);

    Engine& engine_;
    Sprite* title_ = nullptr;
};

} // namespace vz
