#pragma once

#include "core/Log.h"
#include "engine/effect/SkeletonModel.h"
#include "engine/effect/SkeletonPose.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace vz {

/// A node that shows a skeleton's slots where its bones stand, in the rest pose or playing one clip. The skeleton's
/// root stands at the node's origin. The clip runs while the node is on stage.
class Skeleton : public Node {
public:
    /// Without a model, as when its files are missing or damaged, the node shows nothing.
    Skeleton(std::shared_ptr<const SkeletonModel> model, Log& log);

    /// Starts the clip from its beginning. A clip the skeleton lacks is one log line, and the rest pose stays.
    void play(const std::string& clip, bool loop = true);

    /// The clip playing, or empty.
    [[nodiscard]] const std::string& clip() const { return clipName_; }
    /// Whether a clip is playing and has not reached its end; a loop never does.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] const SkeletonPose& pose() const { return pose_; }

protected:
    void update(double seconds) override;
    void draw(DrawList& list, const Affine& world, double opacity) override;

private:
    std::shared_ptr<const SkeletonModel> model_;
    Log& log_;
    const SkeletonClip* clip_ = nullptr;
    std::string clipName_;
    double seconds_ = 0;
    bool loop_ = false;
    SkeletonPose pose_;
};

} // namespace vz
