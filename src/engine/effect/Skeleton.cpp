/*
 * Plays clips on a shared skeleton model and draws its slots as quads. Construction, starting a
 * clip and each update while one plays recompute the pose; drawing only reads the latest one.
 */
#include "engine/effect/Skeleton.h"

#include "engine/render/QuadWriter.h"

namespace vz {

Skeleton::Skeleton(std::shared_ptr<const SkeletonModel> model, Log& log) : model_(std::move(model)), log_(log) {
    if (model_) pose_.compute(model_->data, nullptr, 0, false);
}

void Skeleton::play(const std::string& clip, bool loop) {
    if (!model_) return;
    // Points into the model's own clip table, which `model_` keeps alive for as long as this node.
    clip_ = model_->data.clip(clip);
    clipName_ = clip_ ? clip : std::string();
    if (!clip_) log_.reportMissing(fmt::format("{} clip {}", model_->path, clip));
    seconds_ = 0;
    loop_ = loop;
    // Computed at once, so the first frame or the rest pose shows without waiting for an update.
    pose_.compute(model_->data, clip_, 0, loop_);
    if (clip_) scheduleUpdate();
}

bool Skeleton::isPlaying() const {
    return clip_ && (loop_ || seconds_ < clip_->duration);
}

void Skeleton::update(double seconds) {
    // A clip played once may step past its end; the next update then ends the schedule, until
    // `play` starts it again.
    if (!isPlaying()) return unscheduleUpdate();
    seconds_ += seconds;
    // A loop keeps its time within one run, so that it stays exact over hours of play.
    if (loop_ && clip_->duration > 0) seconds_ = std::fmod(seconds_, clip_->duration);
    // A loop of 2 seconds at 1.9 that steps by 0.3 lands on 0.2. One without length skips the
    // remainder, which would not be a number for a divisor of zero.
    pose_.compute(model_->data, clip_, seconds_, loop_);
}

void Skeleton::draw(DrawList& list, const Affine& world, double opacity) {
    if (!model_) return;
    // The flip is applied before the world transform, so it mirrors about the node's own origin.
    const Affine mirrored =
        flippedX() || flippedY() ? world * Affine{flippedX() ? -1.0 : 1.0, 0, 0, flippedY() ? -1.0 : 1.0, 0, 0} : world;
    const Color3 tint = color();
    // Pictures, alphas, placements and slot data share one index, and its order decides what lies
    // on top.
    for (std::size_t slot = 0; slot < model_->pictures.size(); ++slot) {
        const auto& picture = model_->pictures[slot];
        const double alpha = pose_.alphas()[slot] * opacity;
        if (!picture || alpha <= 0) continue;
        const Affine placed = mirrored * pose_.slots()[slot];
        const Rect region{-picture->pixels.width / 2, -picture->pixels.height / 2, picture->pixels.width,
                          picture->pixels.height};
        if (!placed.bounds(region).intersects(list.visible())) continue;
        const Blend blend = model_->data.slots[slot].additive ? Blend::additive : Blend::normal;
        writeQuad(list, {picture->texture, 0, blend}, placed, region, *picture, packPremultiplied(tint, alpha));
    }
}

} // namespace vz
