#pragma once

#include "core/Geometry.h"
#include "core/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vz {

/// Where the regions that a skeleton's slots show lie in its texture.
struct SkeletonAtlas {
    /// The picture's path below the resource folder.
    std::string texture;
    /// In pixels of the texture, from its top left, y downward.
    std::unordered_map<std::string, Rect> regions;

    /// Reads the text of an atlas found at `path`. A damaged one is one log line that names it.
    [[nodiscard]] static std::optional<SkeletonAtlas> parse(std::string_view text, const std::string& path, Log& log);
};

} // namespace vz
