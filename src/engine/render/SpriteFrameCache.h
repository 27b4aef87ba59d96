#pragma once

#include "core/Log.h"
#include "engine/render/FileReader.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace vz {

/// The frames of every sprite sheet loaded so far, by their global names.
class SpriteFrameCache {
public:
    SpriteFrameCache(Log& log, FileReader read, TextureCache& textures)
        : log_(log), read_(std::move(read)), textures_(textures) {}

    /// Loads a `.plist` sheet and its texture once. A missing or damaged sheet or texture costs one log line that
    /// names it; a damaged frame is skipped.
    bool addSheet(const std::string& path);

    /// A frame that no loaded sheet has is reported missing.
    [[nodiscard]] std::optional<Picture> frame(const std::string& name);

private:
    Log& log_;
    FileReader read_;
    TextureCache& textures_;
    std::set<std::string, std::less<>> sheets_;
    std::map<std::string, Picture, std::less<>> frames_;
};

} // namespace vz
