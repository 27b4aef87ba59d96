/*
 * Turns sprite sheets in plist form into named pictures cut out of one texture. addSheet parses
 * the file, gets its texture through the shared TextureCache and fills frames_, which frame then
 * searches by name alone. A sheet therefore has to be added before its frames can be found, and
 * the names of all sheets share one map.
 */
#include "engine/render/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <sstream>

namespace vz {

namespace {

/// The numbers of a value such as "2 2 96 80", or nothing when it has fewer than `count` of them.
std::optional<std::array<double, 4>> numbers(const pugi::xml_node& dict, std::string_view key, std::size_t count) {
    for (pugi::xml_node node = dict.child("key"); node; node = node.next_sibling("key")) {
        if (node.text().get() != key) continue;
        // In a plist dict the value follows its key as the next sibling. A key without one gives
        // empty text here, so the first read fails and the result is nothing.
        std::istringstream text(node.next_sibling().text().get());
        std::array<double, 4> values{};
        for (std::size_t i = 0; i < count; ++i) {
            if (!(text >> values[i])) return std::nullopt;
        }
        return values;
    }
    return std::nullopt;
}

pugi::xml_node valueOf(const pugi::xml_node& dict, std::string_view key) {
    for (pugi::xml_node node = dict.child("key"); node; node = node.next_sibling("key")) {
        if (node.text().get() == key) return node.next_sibling();
    }
    // An empty node reads as empty text and an empty name, so callers can chain on it and check at
    // the end.
    return {};
}

} // namespace

bool SpriteFrameCache::addSheet(const std::string& path) {
    if (sheets_.contains(path)) return true;
    // Noted before reading, so a sheet that fails is not read or logged a second time.
    sheets_.insert(path);
    const std::optional<std::string> bytes = read_(path);
    if (!bytes) {
        log_.reportMissing(path);
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes->data(), bytes->size());
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const std::string textureName = valueOf(root, "texture").text().get();
    if (!parsed || textureName.empty() || std::string_view(frames.name()) != "dict") {
        log_.reportMissing(path,
                           parsed ? "damaged: no texture or frames" : fmt::format("damaged: {}", parsed.description()));
        return false;
    }
    // The texture's name is relative to the sheet: "ui/menu.plist" gives the folder "ui/", and a
    // path without a slash gives none.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::optional<Picture> texture = textures_.picture(folder + textureName);
    if (!texture) return false;

    int skipped = 0;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node frame = key.next_sibling();
        const auto rect = numbers(frame, "rect", 4);
        const auto offset = numbers(frame, "offset", 2).value_or(std::array<double, 4>{});
        // A rect of 2 2 96 80 reaches x 98 and y 82, so it needs a texture of at least 98 by 82
        // pixels.
        if (!rect || rect->at(2) <= 0 || rect->at(3) <= 0 || rect->at(0) + rect->at(2) > texture->pixels.width ||
            rect->at(1) + rect->at(3) > texture->pixels.height) {
            ++skipped;
            continue;
        }
        const auto size = numbers(frame, "size", 2).value_or(std::array{rect->at(2), rect->at(3), 0.0, 0.0});
        // A later sheet that uses the same name replaces the earlier frame.
        frames_[key.text().get()] =
            texture->crop({(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]}, {offset[0], offset[1]}, {size[0], size[1]});
    }
    if (skipped > 0) log_.warn("{}: {} damaged frames skipped", path, skipped);
    return true;
}

std::optional<Picture> SpriteFrameCache::frame(const std::string& name) {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    log_.reportMissing(name, "no such sprite frame");
    return std::nullopt;
}

} // namespace vz
