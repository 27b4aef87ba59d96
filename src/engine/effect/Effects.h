#pragma once

#include "core/Log.h"
#include "core/Random.h"
#include "engine/effect/Animation.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/effect/Skeleton.h"
#include "engine/render/FileReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace vz {

/// Makes particle systems and skeletons from their files, each file read once for the run, and builds frame
/// animations. A missing or damaged file is one log line that names it, and gives a node that shows nothing.
class Effects {
public:
    Effects(Log& log, FileReader read, TextureCache& textures, SpriteFrameCache& frames, Random& random)
        : log_(log), read_(std::move(read)), textures_(textures), frames_(frames), random_(random) {}

    /// A particle system of the `.plist` file at `path`.
    [[nodiscard]] std::unique_ptr<ParticleSystem> particles(const std::string& path);

    /// A skeleton of the `.json` file at `skeleton` with the regions of the `.atlas` file at `atlas`, in its rest
    /// pose until it plays a clip.
    [[nodiscard]] std::unique_ptr<Skeleton> skeleton(const std::string& skeleton, const std::string& atlas);

    /// An animation of frames of the loaded sprite sheets, by name, to keep in the animation cache. A frame that no
    /// sheet has is left out.
    [[nodiscard]] Animation sheetAnimation(const std::vector<std::string>& frames, double delay);
    /// An animation of pictures, each by its path and shown whole. A picture that cannot be had is left out.
    [[nodiscard]] Animation pictureAnimation(const std::vector<std::string>& paths, double delay);

private:
    [[nodiscard]] std::shared_ptr<const SkeletonModel> loadSkeleton(const std::string& skeleton,
                                                                    const std::string& atlas);

    Log& log_;
    FileReader read_;
    TextureCache& textures_;
    SpriteFrameCache& frames_;
    Random& random_;
    /// Null for a file that could not be had, so that it is tried and logged once.
    std::unordered_map<std::string, std::shared_ptr<const ParticleDefinition>> particles_;
    std::unordered_map<std::string, std::shared_ptr<const SkeletonModel>> skeletons_;
};

} // namespace vz
