/*
 * Looks animations up by key and builds one at the first request; a later `obtain` under the same
 * key ignores its `build`.
 */
#include "engine/effect/AnimationCache.h"

namespace vz {

std::shared_ptr<const Animation> AnimationCache::obtain(const std::string& key,
                                                        const std::function<Animation()>& build) {
    auto& kept = animations_[key];
    // If `build` throws, the key stays behind with a null pointer: `find` returns null for it, and
    // the next `obtain` builds again.
    if (!kept) kept = std::make_shared<const Animation>(build());
    return kept;
}

std::shared_ptr<const Animation> AnimationCache::find(const std::string& key) const {
    const auto found = animations_.find(key);
    return found == animations_.end() ? nullptr : found->second;
}

} // namespace vz
