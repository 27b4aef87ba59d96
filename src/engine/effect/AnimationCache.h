#pragma once

#include "engine/effect/Animation.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace vz {

/// Frame animations by name, built once and shared for the rest of the run by everything that plays them.
class AnimationCache {
public:
    /// The animation kept under `key`; `build` makes it the first time only.
    [[nodiscard]] std::shared_ptr<const Animation> obtain(const std::string& key,
                                                          const std::function<Animation()>& build);

    /// The animation kept under `key`, or none.
    [[nodiscard]] std::shared_ptr<const Animation> find(const std::string& key) const;

private:
    std::unordered_map<std::string, std::shared_ptr<const Animation>> animations_;
};

} // namespace vz
