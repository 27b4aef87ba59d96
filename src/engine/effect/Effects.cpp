/*
 * Turns effect files into nodes and lists of pictures into animations. The first request for a
 * particle system or a skeleton reads and parses its files; the result stays in a map and is
 * shared by the nodes made from it, while each call makes a new node. Pictures come from the
 * texture and frame caches. The two animation builders keep nothing themselves.
 */
#include "engine/effect/Effects.h"

#include "engine/effect/SkeletonAtlas.h"

#include <fmt/format.h>

namespace vz {

std::unique_ptr<ParticleSystem> Effects::particles(const std::string& path) {
    auto [known, added] = particles_.try_emplace(path);
    // The entry already exists as null at this point, so a failure needs no step of its own to be
    // remembered.
    if (added) {
        if (const auto text = read_(path)) {
            if (auto definition = ParticleDefinition::parse(*text, path, log_)) {
                known->second = std::make_shared<const ParticleDefinition>(std::move(*definition));
            }
        } else {
            log_.reportMissing(path);
        }
    }
    const auto& definition = known->second;
    // The picture is asked for at each call, not kept with the definition. Without a definition
    // there is no texture name to ask for.
    return std::make_unique<ParticleSystem>(
        definition, definition ? textures_.picture(definition->texture) : std::nullopt, random_);
}

Animation Effects::sheetAnimation(const std::vector<std::string>& frames, double delay) {
    std::vector<Picture> pictures;
    for (const std::string& name : frames) {
        // Leaving a frame out also shortens the run: three frames found out of four, at 0.1
        // seconds each, last 0.3 seconds.
        if (auto frame = frames_.frame(name)) pictures.push_back(*frame);
    }
    return {std::move(pictures), delay};
}

Animation Effects::pictureAnimation(const std::vector<std::string>& paths, double delay) {
    std::vector<Picture> pictures;
    for (const std::string& path : paths) {
        if (auto picture = textures_.picture(path)) pictures.push_back(*picture);
    }
    return {std::move(pictures), delay};
}

std::unique_ptr<Skeleton> Effects::skeleton(const std::string& skeleton, const std::string& atlas) {
    // The newline keeps the two paths apart; simply joined, `ab` with `c` and `a` with `bc` would
    // share one key.
    auto [known, added] = skeletons_.try_emplace(skeleton + '\n' + atlas);
    if (added) known->second = loadSkeleton(skeleton, atlas);
    return std::make_unique<Skeleton>(known->second, log_);
}

std::shared_ptr<const SkeletonModel> Effects::loadSkeleton(const std::string& skeleton, const std::string& atlas) {
    const auto skeletonText = read_(skeleton);
    const auto atlasText = read_(atlas);
    // Both files are read before either is judged, so when both are missing, both are named in the
    // log.
    if (!skeletonText) log_.reportMissing(skeleton);
    if (!atlasText) log_.reportMissing(atlas);
    if (!skeletonText || !atlasText) return nullptr;
    auto data = SkeletonData::parse(*skeletonText, skeleton, log_);
    const auto regions = SkeletonAtlas::parse(*atlasText, atlas, log_);
    if (!data || !regions) return nullptr;

    auto model = std::make_shared<SkeletonModel>();
    model->path = skeleton;
    model->data = std::move(*data);
    const std::optional<Picture> texture = textures_.picture(regions->texture);
    // Each slot adds exactly one picture, an empty one where its region cannot be used, so that
    // `pictures` and `slots` share their indices.
    for (const SlotData& slot : model->data.slots) {
        const auto region = regions->regions.find(slot.region);
        if (region == regions->regions.end()) {
            log_.reportMissing(fmt::format("{} region {}", atlas, slot.region));
            model->pictures.emplace_back();
        } else if (texture &&
                   !Rect::of(texture->pixels.size()).contains({region->second.right(), region->second.top()})) {
            log_.reportMissing(fmt::format("{} region {}", atlas, slot.region), "outside its texture");
            model->pictures.emplace_back();
        } else {
            // Without a texture the slot still gets its empty entry, and this loop logs nothing
            // for it.
            model->pictures.push_back(texture ? std::optional(texture->crop(region->second, {}, region->second.size()))
                                              : std::nullopt);
        }
    }
    return model;
}

} // namespace vz
