/*
 * Plays a shared `Animation` on a sprite as a tween with linear easing: `Tween` supplies the share
 * of the run, `frameAt` turns it into an index, and the sprite gets a new picture when that index
 * changes.
 */
#include "engine/effect/Animate.h"

#include "engine/action/Tween.h"
#include "engine/scene/Sprite.h"

namespace vz {

namespace {

class Animate : public Tween {
public:
    // `animation` must not be null. The base is initialised before the member, so the duration is
    // read before the pointer is moved away.
    explicit Animate(std::shared_ptr<const Animation> animation)
        : Tween(animation->duration()), animation_(std::move(animation)) {}

protected:
    void begin(Node& target) override {
        sprite_ = dynamic_cast<Sprite*>(&target);
        // One past the last index matches no frame, so the `show` below sets the first picture at
        // every start, even for an animation of one frame.
        shown_ = animation_->frames().size();
        show(target, 0);
    }

    void show(Node& /*target*/, double progress) override {
        // For an empty animation `frameAt` gives 0, which would index past the end of the list.
        if (!sprite_ || animation_->frames().empty()) return;
        const std::size_t frame = animation_->frameAt(progress);
        // Setting a picture is cheap, but also resizes the sprite; skip it while the frame stays.
        if (frame == shown_) return;
        shown_ = frame;
        sprite_->setPicture(animation_->frames()[frame]);
    }

private:
    std::shared_ptr<const Animation> animation_;
    Sprite* sprite_ = nullptr;
    std::size_t shown_ = 0;
};

} // namespace

std::unique_ptr<Action> animate(std::shared_ptr<const Animation> animation) {
    return std::make_unique<Animate>(std::move(animation));
}

} // namespace vz
