/*
 * Reads a particle definition from a property list in XML. `read` walks the keys of the `<dict>`,
 * turns each value into numbers and hands them to the setter found under the key's name, which
 * checks and stores them. A failed check throws `DamagedFile`; `parse` catches it, logs one line
 * and returns nothing, so a half-filled definition never gets out. Keys may come in any order. One
 * that is left out keeps its default, except `texture`, which is required, and a repeated key
 * overwrites the earlier value.
 */
#include "engine/effect/ParticleDefinition.h"

#include "engine/effect/TextFields.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <unordered_map>

namespace vz {

namespace {

// More than this in one go is taken for a damaged file rather than an effect anybody wants.
constexpr double MOST_PARTICLES = 10000;

// Callers that give no bounds get -1000000 to 1000000. The bounds themselves are allowed values.
double number(const std::vector<double>& values, std::string_view key, double least = -MOST_PARTICLES * 100,
              double most = MOST_PARTICLES * 100) {
    if (values.size() != 1) throw DamagedFile(fmt::format("{} takes one number", key));
    if (values[0] < least || values[0] > most) {
        throw DamagedFile(fmt::format("{} must lie from {} to {}", key, least, most));
    }
    return values[0];
}

ParticleRange range(const std::vector<double>& values, std::string_view key) {
    if (values.empty() || values.size() > 2) throw DamagedFile(fmt::format("{} takes one or two numbers", key));
    // With a single number, front and back are the same element: 5 alone gives the range 5 to 5,
    // while 2 and 8 give 2 to 8.
    const ParticleRange result{values.front(), values.back()};
    // Equal ends pass, but 8 followed by 2 is refused rather than swapped. Later checks rely on
    // this order.
    if (result.least > result.most) throw DamagedFile(fmt::format("{} runs downward", key));
    return result;
}

Vec2 pair(const std::vector<double>& values, std::string_view key) {
    if (values.size() != 2) throw DamagedFile(fmt::format("{} takes two numbers", key));
    return {values[0], values[1]};
}

ParticleColor color(const std::vector<double>& values, std::string_view key) {
    if (values.size() != 4) throw DamagedFile(fmt::format("{} takes four numbers", key));
    for (const double channel : values) {
        // Channels are fractions here, unlike the bytes of `Color3`, so a value such as 128 is
        // refused.
        if (channel < 0 || channel > 1) throw DamagedFile(fmt::format("{} has a channel outside 0 to 1", key));
    }
    return {values[0], values[1], values[2], values[3]};
}

// Looking at the lower end is enough, since `range` has already made sure that the upper one is
// not below it.
void nonNegative(const ParticleRange& range, std::string_view key) {
    if (range.least < 0) throw DamagedFile(fmt::format("{} must not be negative", key));
}

using Setter = void (*)(ParticleDefinition&, const std::vector<double>&);

// Every key but `texture`, which is a file name rather than numbers.
const std::unordered_map<std::string_view, Setter>& setters() {
    // Built at the first call and kept for the run. The keys are views of string literals, which
    // live as long as the program, so nothing has to be copied.
    static const std::unordered_map<std::string_view, Setter> table{
        {"additive",
         [](ParticleDefinition& d, const auto& v) {
             // Any value above 0 switches it on, so 0.5 means additive just as 1 does.
             d.blend = number(v, "additive", 0, 1) != 0 ? Blend::additive : Blend::normal;
         }},
        {"duration", [](ParticleDefinition& d, const auto& v) { d.duration = number(v, "duration"); }},
        {"rate", [](ParticleDefinition& d, const auto& v) { d.rate = number(v, "rate", 0, MOST_PARTICLES); }},
        {"burst", [](ParticleDefinition& d,
                     const auto& v) { d.burst = static_cast<int>(number(v, "burst", 0, MOST_PARTICLES)); }},
        {"life",
         [](ParticleDefinition& d, const auto& v) {
             d.life = range(v, "life");
             // Zero is refused as well, unlike for the sizes. The lower end stands for both, as
             // the upper one cannot be smaller.
             if (d.life.least <= 0) throw DamagedFile("life must be above 0");
         }},
        {"spread", [](ParticleDefinition& d, const auto& v) { d.spread = pair(v, "spread"); }},
        {"angle", [](ParticleDefinition& d, const auto& v) { d.angle = range(v, "angle"); }},
        {"speed", [](ParticleDefinition& d, const auto& v) { d.speed = range(v, "speed"); }},
        {"gravity", [](ParticleDefinition& d, const auto& v) { d.gravity = pair(v, "gravity"); }},
        {"rotation", [](ParticleDefinition& d, const auto& v) { d.rotation = range(v, "rotation"); }},
        {"spin", [](ParticleDefinition& d, const auto& v) { d.spin = range(v, "spin"); }},
        {"startSize",
         [](ParticleDefinition& d, const auto& v) {
             d.startSize = range(v, "startSize");
             nonNegative(d.startSize, "startSize");
         }},
        {"endSize",
         [](ParticleDefinition& d, const auto& v) {
             d.endSize = range(v, "endSize");
             nonNegative(d.endSize, "endSize");
         }},
        {"startColor", [](ParticleDefinition& d, const auto& v) { d.startColor = color(v, "startColor"); }},
        {"endColor", [](ParticleDefinition& d, const auto& v) { d.endColor = color(v, "endColor"); }},
        {"trail", [](ParticleDefinition& d, const auto& v) { d.trail = number(v, "trail", 0, 1) != 0; }},
    };
    return table;
}

ParticleDefinition read(std::string_view text, const std::string& path) {
    pugi::xml_document document;
    // The length is passed along, so `text` need not end in a null character.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw DamagedFile(fmt::format("not XML: {} at byte {}", parsed.description(), parsed.offset));
    // pugixml answers a missing child with an empty node, whose children are empty in turn, so the
    // one check below covers a missing `<plist>` as well as a missing `<dict>`.
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) throw DamagedFile("no <dict> inside <plist>");

    ParticleDefinition definition;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // The view points into `document`, which outlives the loop; an error message copies the
        // name before the document goes.
        const std::string_view name = key.text().get();
        // By default pugixml makes no nodes for comments or for whitespace between tags, so this
        // is normally the element after the key. After a last key without a value it is an empty
        // node, whose empty name fails the next check.
        const pugi::xml_node value = key.next_sibling();
        if (std::string_view(value.name()) != "string") {
            throw DamagedFile(fmt::format("{} must be followed by a <string>", name));
        }
        if (name == "texture") {
            if (value.text().empty()) throw DamagedFile("texture is empty");
            // `path` matters beyond the log line: the texture's name is put behind its folder.
            definition.texture = folderOf(path) + value.text().get();
            continue;
        }
        const auto setter = setters().find(name);
        // An unknown key condemns the whole file, so a misspelt one cannot quietly leave a default
        // in place.
        if (setter == setters().end()) throw DamagedFile(fmt::format("unknown key {}", name));
        setter->second(definition, readNumbers(value.text().get(), name));
    }
    // An empty value has been refused in the loop, so an empty name here means that the key never
    // came.
    if (definition.texture.empty()) throw DamagedFile("no texture");
    return definition;
}

} // namespace

// Only `DamagedFile` becomes a log line and an empty result; other exceptions, such as
// `std::bad_alloc`, pass through to the caller.
std::optional<ParticleDefinition> ParticleDefinition::parse(std::string_view text, const std::string& path, Log& log) {
    try {
        return read(text, path);
    } catch (const DamagedFile& error) {
        log.reportMissing(path, fmt::format("damaged particle file: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace vz
