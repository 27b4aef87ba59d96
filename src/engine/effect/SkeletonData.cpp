/*
 * Turns the JSON of a skeleton file into bones, slots and clips that refer to each other by index
 * instead of by name. Bones are read first, then slots, then animations, because each stage looks
 * names up in the lists built before it. Absent optional values take defaults, while a broken
 * reference or a value of the wrong kind that is checked for throws and drops the whole skeleton.
 */
#include "engine/effect/SkeletonData.h"

#include "engine/effect/TextFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vz {

namespace {

using Json = nlohmann::json;

// Only an absent key gets the fallback; one that is present but not a number counts as damage, and
// so does null.
double number(const Json& object, const char* key, double fallback, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw DamagedFile(fmt::format("{}: {} is not a number", where, key));
    return found->get<double>();
}

std::string text(const Json& object, const char* key, std::string_view where) {
    const auto found = object.find(key);
    // Looking up a key in something other than an object finds nothing, so a list entry that is a
    // bare number also fails here.
    if (found == object.end() || !found->is_string()) throw DamagedFile(fmt::format("{}: no {}", where, key));
    return found->get<std::string>();
}

const Json& member(const Json& object, const char* key, Json::value_t type, std::string_view where) {
    // Stands in for an absent member: looping over a null value runs zero times, so callers need
    // no test of their own. Otherwise the result refers into `object` and lives no longer than it.
    static const Json none;
    const auto found = object.find(key);
    if (found == object.end()) return none;
    if (found->type() != type) throw DamagedFile(fmt::format("{}: {} is of the wrong kind", where, key));
    return *found;
}

// Returns the first match, so of two items with the same name the later one cannot be referred to.
template <class Item>
std::size_t indexOf(const std::vector<Item>& items, const std::string& name, std::string_view where) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) return index;
    }
    throw DamagedFile(fmt::format("{}: no {} known to it", where, name));
}

// `values` is how many numbers follow the time. With 1, the key [0.5, 90] becomes time 0.5, x 90
// and y 0; with 2 it is refused for its length.
SkeletonTimeline timeline(const Json& keys, std::size_t values, const std::string& where) {
    SkeletonTimeline timeline;
    for (const Json& key : keys) {
        const bool valid = key.is_array() && key.size() == values + 1 &&
                           std::all_of(key.begin(), key.end(), [](const Json& value) { return value.is_number(); });
        if (!valid) throw DamagedFile(fmt::format("{}: a key is [time, {} numbers]", where, values));
        const SkeletonKey read{key[0].get<double>(), key[1].get<double>(), values > 1 ? key[2].get<double>() : 0};
        // Equal times pass, so two keys may stand at the same moment; only a step back is refused.
        if (!timeline.empty() && read.time < timeline.back().time) {
            throw DamagedFile(fmt::format("{}: keys out of order", where));
        }
        timeline.push_back(read);
    }
    return timeline;
}

double lastKeyTime(const SkeletonTimeline& timeline) {
    return timeline.empty() ? 0 : timeline.back().time;
}

SkeletonClip clip(const SkeletonData& skeleton, const Json& source, const std::string& name) {
    if (!source.is_object()) throw DamagedFile(fmt::format("animation {} is not an object", name));
    SkeletonClip clip;
    // Starts at zero, so a clip without keys gets a duration of 0 and the fallback below cannot be
    // negative.
    double lastKey = 0;
    for (const auto& [bone, tracks] : member(source, "bones", Json::value_t::object, name).items()) {
        const std::string where = fmt::format("animation {}, bone {}", name, bone);
        // The reference holds only until the list grows again, which happens no sooner than the
        // next turn of the loop.
        BoneTimelines& timelines = clip.bones.emplace_back();
        timelines.bone = indexOf(skeleton.bones, bone, where);
        timelines.rotate = timeline(member(tracks, "rotate", Json::value_t::array, where), 1, where);
        timelines.translate = timeline(member(tracks, "translate", Json::value_t::array, where), 2, where);
        timelines.scale = timeline(member(tracks, "scale", Json::value_t::array, where), 2, where);
        lastKey = std::max(
            {lastKey, lastKeyTime(timelines.rotate), lastKeyTime(timelines.translate), lastKeyTime(timelines.scale)});
    }
    for (const auto& [slot, tracks] : member(source, "slots", Json::value_t::object, name).items()) {
        const std::string where = fmt::format("animation {}, slot {}", name, slot);
        SlotTimelines& timelines = clip.slots.emplace_back();
        timelines.slot = indexOf(skeleton.slots, slot, where);
        timelines.alpha = timeline(member(tracks, "alpha", Json::value_t::array, where), 1, where);
        lastKey = std::max(lastKey, lastKeyTime(timelines.alpha));
    }
    // Without a stated duration the clip ends at its latest key: a rotation ending at 0.8 and an
    // alpha at 1.2 give 1.2. A stated one wins, even if it is shorter than the keys.
    clip.duration = number(source, "duration", lastKey, name);
    if (clip.duration < 0) throw DamagedFile(fmt::format("animation {} lasts less than nothing", name));
    return clip;
}

SkeletonData read(std::string_view source) {
    // With exceptions turned off, malformed text gives a discarded value, which is then reported
    // like other damage.
    const Json root = Json::parse(source, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw DamagedFile("not a JSON object");
    SkeletonData skeleton;
    for (const Json& bone : member(root, "bones", Json::value_t::array, "skeleton")) {
        // Names the entry by its position, counted from 0, since its name may be the very thing
        // that is absent.
        const std::string where = fmt::format("bone {}", skeleton.bones.size());
        BoneData data{text(bone, "name", where), std::nullopt, {}};
        // The bone itself is not in the list yet, so a parent must come earlier in the file. This
        // keeps parents before children and rules out cycles.
        if (bone.contains("parent")) data.parent = indexOf(skeleton.bones, text(bone, "parent", where), where);
        data.rest = {{number(bone, "x", 0, where), number(bone, "y", 0, where)},
                     number(bone, "rotation", 0, where),
                     {number(bone, "scaleX", 1, where), number(bone, "scaleY", 1, where)}};
        skeleton.bones.push_back(std::move(data));
    }
    if (skeleton.bones.empty()) throw DamagedFile("no bones");
    for (const Json& slot : member(root, "slots", Json::value_t::array, "skeleton")) {
        const std::string where = fmt::format("slot {}", skeleton.slots.size());
        SlotData data;
        data.name = text(slot, "name", where);
        data.bone = indexOf(skeleton.bones, text(slot, "bone", where), where);
        data.region = text(slot, "region", where);
        data.position = {number(slot, "x", 0, where), number(slot, "y", 0, where)};
        data.rotation = number(slot, "rotation", 0, where);
        data.alpha = std::clamp(number(slot, "alpha", 1, where), 0.0, 1.0);
        const Json& additive = member(slot, "additive", Json::value_t::boolean, where);
        // The kind is tested first because reading a bool from the null of an absent member would
        // throw an error that `parse` does not catch.
        data.additive = additive.is_boolean() && additive.get<bool>();
        skeleton.slots.push_back(std::move(data));
    }
    for (const auto& [name, source] : member(root, "animations", Json::value_t::object, "skeleton").items()) {
        // Bones and slots are complete by now, so the indices stored in the clips stay right.
        skeleton.clips.emplace(name, clip(skeleton, source, name));
    }
    return skeleton;
}

} // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view text, const std::string& path, Log& log) {
    try {
        return read(text);
    } catch (const DamagedFile& error) {
        log.reportMissing(path, fmt::format("damaged skeleton: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace vz
