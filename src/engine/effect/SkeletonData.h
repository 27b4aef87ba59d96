#pragma once

#include "core/Geometry.h"
#include "core/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vz {

/// A bone's pose against its parent. Degrees clockwise.
struct BonePose {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    /// An index below this bone's own; none for a root.
    std::optional<std::size_t> parent;
    BonePose rest;
};

/// Hangs the middle of a region on a bone, at an offset and a turn in the bone's space.
struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::string region;
    Vec2 position;
    double rotation = 0;
    double alpha = 1;
    bool additive = false;
};

/// One key of a timeline; `y` is unused where a key has one value.
struct SkeletonKey {
    double time = 0;
    double x = 0;
    double y = 0;
};

/// Keys in order of time; between two keys a value runs linearly, outside them it holds the nearest.
using SkeletonTimeline = std::vector<SkeletonKey>;

struct BoneTimelines {
    std::size_t bone = 0;
    SkeletonTimeline rotate;
    SkeletonTimeline translate;
    SkeletonTimeline scale;
};

struct SlotTimelines {
    std::size_t slot = 0;
    SkeletonTimeline alpha;
};

struct SkeletonClip {
    double duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

/// The bones, slots and clips of a skeleton file, shared by every node that shows it.
struct SkeletonData {
    /// Parents before their children.
    std::vector<BoneData> bones;
    /// In drawing order.
    std::vector<SlotData> slots;
    std::unordered_map<std::string, SkeletonClip> clips;

    [[nodiscard]] const SkeletonClip* clip(const std::string& name) const {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : &found->second;
    }

    /// Reads the text of a skeleton file found at `path`. A damaged one is one log line that names it.
    [[nodiscard]] static std::optional<SkeletonData> parse(std::string_view text, const std::string& path, Log& log);
};

} // namespace vz
