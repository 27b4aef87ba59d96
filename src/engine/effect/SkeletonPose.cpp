/*
 * Computes one animation frame of a skeleton: each bone's pose is its rest pose plus what the clip
 * adds, and parents carry their children. `compute` fills the local poses first, then chains them
 * into skeleton space, then hangs the slots on the finished bones. The vectors are members, so
 * repeated calls reuse their storage and overwrite the previous frame.
 */
#include "engine/effect/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

/// The value of a timeline that is not empty, at a time.
SkeletonKey sample(const SkeletonTimeline& keys, double time) {
    // Keys must be sorted by time. The search finds the first key strictly later than `time`, so
    // `before.time` is below `after->time` and the division below cannot be by zero, even where
    // keys share a time. With x 10 at 0 s and 20 at 2 s, 0.5 s gives fraction 0.25 and x 12.5.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](double moment, const SkeletonKey& key) { return moment < key.time; });
    if (after == keys.begin()) return keys.front();
    if (after == keys.end()) return keys.back();
    const SkeletonKey& before = *std::prev(after);
    const double fraction = (time - before.time) / (after->time - before.time);
    return {time, before.x + (after->x - before.x) * fraction, before.y + (after->y - before.y) * fraction};
}

// The scale acts along the bone's own axes before the turn, and the position is added last,
// unscaled.
Affine placed(const BonePose& pose) {
    const Affine turned = SkeletonPose::turn(pose.rotation);
    return {turned.a * pose.scale.x, turned.b * pose.scale.x, turned.c * pose.scale.y,
            turned.d * pose.scale.y, pose.position.x,         pose.position.y};
}

} // namespace

Affine SkeletonPose::turn(double degrees) {
    const double radians = toRadians(degrees);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, -sine, sine, cosine, 0, 0};
}

void SkeletonPose::compute(const SkeletonData& skeleton, const SkeletonClip* clip, double seconds, bool loop) {
    local_.resize(skeleton.bones.size());
    alphas_.resize(skeleton.slots.size());
    for (std::size_t bone = 0; bone < skeleton.bones.size(); ++bone) local_[bone] = skeleton.bones[bone].rest;
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot) alphas_[slot] = skeleton.slots[slot].alpha;

    if (clip) {
        // With a duration of 2, second 2.5 becomes 0.5 in a loop and 2 otherwise. Negative times
        // count as 0, and the duration test keeps `fmod` from dividing by zero.
        const double time = loop && clip->duration > 0 ? std::fmod(std::max(seconds, 0.0), clip->duration)
                                                       : std::clamp(seconds, 0.0, clip->duration);
        for (const BoneTimelines& timelines : clip->bones) {
            BonePose& pose = local_[timelines.bone];
            // Rotation and translation add to the rest pose and scale multiplies it, whereas a
            // slot's alpha below replaces the rest value.
            if (!timelines.rotate.empty()) pose.rotation += sample(timelines.rotate, time).x;
            if (!timelines.translate.empty()) {
                const SkeletonKey moved = sample(timelines.translate, time);
                pose.position += {moved.x, moved.y};
            }
            if (!timelines.scale.empty()) {
                const SkeletonKey scaled = sample(timelines.scale, time);
                pose.scale = {pose.scale.x * scaled.x, pose.scale.y * scaled.y};
            }
        }
        for (const SlotTimelines& timelines : clip->slots) {
            if (!timelines.alpha.empty())
                alphas_[timelines.slot] = std::clamp(sample(timelines.alpha, time).x, 0.0, 1.0);
        }
    }

    bones_.resize(skeleton.bones.size());
    for (std::size_t bone = 0; bone < skeleton.bones.size(); ++bone) {
        const auto parent = skeleton.bones[bone].parent;
        // The parent's matrix is read from this same pass, so a parent must come before its
        // children in the skeleton.
        bones_[bone] = parent ? bones_[*parent] * placed(local_[bone]) : placed(local_[bone]);
    }
    slots_.resize(skeleton.slots.size());
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot) {
        const SlotData& data = skeleton.slots[slot];
        // The rightmost factor applies first: the region turns about its own centre, then moves to
        // its place on the bone.
        slots_[slot] = bones_[data.bone] * Affine::translation(data.position) * turn(data.rotation);
    }
}

} // namespace vz
