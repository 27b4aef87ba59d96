/*
 * Looks texts up by id and fills their placeholders in one pass from left to right. A missing id
 * is reported to the log, if there is one, and gives an empty text, so a format filled from it is
 * empty too.
 */
#include "config/TextTable.h"

namespace vz {
namespace {

bool isPlaceholder(char kind) {
    return kind == 's' || kind == 'd';
}

} // namespace

std::optional<std::string_view> TextTable::find(int id) const {
    const auto text = texts_.find(id);
    if (text == texts_.end()) return std::nullopt;
    return text->second;
}

std::string_view TextTable::get(int id) const {
    if (auto text = find(id)) return *text;
    if (log_ != nullptr) log_->reportMissing(fmt::format("text {}", id));
    return {};
}

int TextTable::placeholders(std::string_view format) {
    int count = 0;
    for (std::size_t at = 0; at + 1 < format.size(); ++at) {
        if (format[at] != '%') continue;
        if (isPlaceholder(format[at + 1])) ++count;
        // Steps over the whole pair, so "%%d" counts 0: the second percent sign opens nothing.
        ++at;
    }
    return count;
}

std::string TextTable::fill(std::string_view format, std::span<const TextArgument> args) {
    std::string text;
    text.reserve(format.size() + 16);
    std::size_t next = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        // A percent sign that ends the format has no kind and is copied as it is.
        const char kind = at + 1 < format.size() ? format[at + 1] : '\0';
        if (format[at] != '%' || (kind != '%' && !isPlaceholder(kind))) {
            text += format[at];
            continue;
        }
        if (kind == '%') {
            text += '%';
        } else if (next < args.size()) {
            text += args[next++].text();
        }
        ++at;
    }
    return text;
}

} // namespace vz
