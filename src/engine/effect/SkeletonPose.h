#pragma once

#include "engine/base/Affine.h"
#include "engine/effect/SkeletonData.h"

#include <vector>

namespace vz {

/// Where every bone of a skeleton stands and how opaque every slot is at one moment of a clip.
class SkeletonPose {
public:
    /// The rest pose, or the pose `seconds` into the clip, which for a loop starts over after its duration and
    /// otherwise holds its last pose.
    void compute(const SkeletonData& skeleton, const SkeletonClip* clip, double seconds, bool loop);

    /// From each bone's space into the skeleton's.
    [[nodiscard]] const std::vector<Affine>& bones() const { return bones_; }
    /// From each slot's space, centred on its region, into the skeleton's.
    [[nodiscard]] const std::vector<Affine>& slots() const { return slots_; }
    [[nodiscard]] const std::vector<double>& alphas() const { return alphas_; }

    /// The turn by `degrees` clockwise, in a space whose y runs up.
    [[nodiscard]] static Affine turn(double degrees);

private:
    std::vector<BonePose> local_;
    std::vector<Affine> bones_;
    std::vector<Affine> slots_;
    std::vector<double> alphas_;
};

} // namespace vz
