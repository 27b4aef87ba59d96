/*
 * Turns a JSON value into indented text lines and logs them one by one. dump() starts the
 * recursive list(), which appends to one shared vector, and entriesOf() puts the children of each
 * level in order. Keys travel in their shown form, quotes included, which both the alignment and
 * the secret check rely on.
 */
#include "app/Dump.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace vz {

namespace {

// One child of a record or list. The value is a pointer into the JSON being listed, which has to
// outlive the entry.
struct Entry {
    std::string key;
    std::optional<double> number;
    const nlohmann::json* value;
};

std::optional<double> numberOf(std::string_view key) {
    double number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key has to be a number: "12" counts as 12, while "12a" stays text.
    if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return number;
}

std::string shown(const Entry& entry) {
    return entry.number ? entry.key : "\"" + entry.key + "\"";
}

std::string shown(const nlohmann::json& value) {
    if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
    return value.dump();
}

/// The entries of a record or list in listing order: two numeric keys by value, any other pair by their texts.
std::vector<Entry> entriesOf(const nlohmann::json& value) {
    std::vector<Entry> entries;
    if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            // List positions are shown from 1, and are in order already, so no sort is needed.
            entries.push_back({std::to_string(index + 1), static_cast<double>(index + 1), &value[index]});
        }
        return entries;
    }
    for (const auto& [key, item] : value.items()) entries.push_back({key, numberOf(key), &item});
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.number && b.number) return *a.number < *b.number;
        return a.key < b.key;
    });
    return entries;
}

/// Values that log a player in are not written out.
bool isSecret(const std::string& key) {
    // The quotes belong to the comparison because list() passes keys as shown() wrote them.
    return key == "\"pid\"" || key == "\"key\"";
}

void list(std::vector<std::string>& lines, const std::string& prefix, const std::string& key,
          const std::string& alignment, const nlohmann::json& value, int level, int depth) {
    if (!value.is_structured()) {
        lines.push_back(prefix + key + alignment + " = " + (isSecret(key) ? "\"***\"" : shown(value)));
        return;
    }
    // The outermost value is level 1. With a depth of 3, records at levels 1 to 3 are opened and
    // one at level 4 is cut off.
    if (level > depth) {
        lines.push_back(prefix + key + " = *MAX NESTING*");
        return;
    }
    lines.push_back(prefix + key + " = {");
    const std::vector<Entry> entries = entriesOf(value);
    std::size_t width = 0;
    // Quotes count towards the width: beside "level" with 7 characters, "id" with 4 gets 3 spaces.
    for (const Entry& entry : entries) width = std::max(width, shown(entry).size());
    for (const Entry& entry : entries) {
        const std::string name = shown(entry);
        list(lines, prefix + "    ", name, std::string(width - name.size(), ' '), *entry.value, level + 1, depth);
    }
    lines.push_back(prefix + "}");
}

} // namespace

void dump(Log& log, const nlohmann::json& value, std::string_view name, int depth, std::source_location caller) {
    // Leaves before any text is built when nobody reads the log.
    if (!log.isRead()) return;
    // The file by its name alone, wherever the program was built.
    const std::string_view file = caller.file_name();
    std::vector<std::string> lines{
        fmt::format("dump from: {}:{}", file.substr(file.find_last_of('/') + 1), caller.line())};
    list(lines, "- ", "\"" + std::string(name) + "\"", "", value, 1, depth);
    for (const std::string& line : lines) log.info("{}", line);
}

} // namespace vz
