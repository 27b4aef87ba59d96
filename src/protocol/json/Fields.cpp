/*
 * Holds the parts of the JSON layer that need no template: error paths as text, the throwing of
 * DecodeError, parsing without exceptions, and the error message body.
 */
#include "protocol/json/Fields.h"

#include <vector>

namespace vz {
namespace wire {

std::string Path::text() const {
    std::vector<const Path*> chain;
    for (const Path* step = this; step; step = step->parent) chain.push_back(step);
    std::string text;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        if ((*step)->key.empty()) {
            text += fmt::format("[{}]", (*step)->index);
        } else {
            // A space follows the root and dots join later names: method m, field cages, element
            // 2, field lv gives "m cages[2].lv".
            if (!text.empty()) text += step == chain.rbegin() + 1 ? " " : ".";
            text += (*step)->key;
        }
    }
    return text;
}

void fail(const Path& path, std::string_view what) {
    throw DecodeError(fmt::format("{}: {}", path.text(), what));
}

Json parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

} // namespace wire

std::string encodeError(std::string_view method, std::int64_t code, std::int64_t systemTime) {
    return Json{{"_method", method}, {"code", code}, {"_systemTime", systemTime}}.dump();
}

} // namespace vz
