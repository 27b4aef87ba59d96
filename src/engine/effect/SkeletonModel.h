#pragma once

#include "engine/effect/SkeletonData.h"
#include "engine/render/Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace vz {

/// A skeleton with the picture of each of its slots, as loaded once and shared by every node that shows it.
struct SkeletonModel {
    /// The skeleton file's path, to name it in the log.
    std::string path;
    SkeletonData data;
    /// One for each slot; none where the atlas or its texture lacks the region.
    std::vector<std::optional<Picture>> pictures;
};

} // namespace vz
