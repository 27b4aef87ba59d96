/*
 * Keeps typed values in a map and mirrors them to one JSON file. The file is read once, at
 * construction; after that the map is what counts, and a flag records that it differs from what
 * was last written. Setters raise the flag, and a flush that succeeds lowers it.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/TemporaryFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <system_error>

namespace vz {

using nlohmann::json;

KeyValueStore::KeyValueStore(Log& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {
    load();
}

KeyValueStore::~KeyValueStore() {
    // The last chance for changes made since the previous flush; a false result is dropped, as
    // nobody is left to act on it.
    log_.guard([this] { flush(); });
}

// Null for an absent key and for a value of another type. The pointer leads into the map, so it
// must not outlive a change to that entry.
template <class Type>
const Type* KeyValueStore::find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<Type>(&entry->second);
}

std::int64_t KeyValueStore::integer(std::string_view key, std::int64_t fallback) const {
    const auto* value = find<std::int64_t>(key);
    return value ? *value : fallback;
}

std::string KeyValueStore::text(std::string_view key, std::string_view fallback) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool KeyValueStore::boolean(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

void KeyValueStore::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (entry->second != value) {
        // Values of different types compare unequal, so replacing the integer 1 with true counts
        // as a change.
        entry->second = std::move(value);
    } else {
        // Storing an equal value leaves the flag alone, which spares the next flush a write to the
        // disk.
        return;
    }
    changed_ = true;
}

void KeyValueStore::remove(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    values_.erase(entry);
    changed_ = true;
}

bool KeyValueStore::flush() {
    if (!changed_) return true;
    json document = json::object();
    for (const auto& entry : values_) {
        std::visit([&document, &entry](const auto& held) { document[entry.first] = held; }, entry.second);
    }
    // Invalid UTF-8 in a text is kept as replacement marks rather than lost with the whole file.
    const std::string bytes = document.dump(1, '\t', false, json::error_handler_t::replace) + '\n';
    auto file = TemporaryFile::create(file_, 0600);
    // On failure the flag stays up, so the next flush tries again with whatever the map holds by
    // then.
    if (!file || !file->write(bytes) || !file->commit()) {
        log_.warn("{}: the stored values cannot be written", file_.string());
        return false;
    }
    changed_ = false;
    return true;
}

void KeyValueStore::load() {
    std::ifstream stream(file_, std::ios::binary);
    // A file that cannot be opened, as on a first run, means an empty store and no warning.
    if (!stream.is_open()) return;
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // With exceptions off, bad JSON gives a discarded value, which is not an object. An empty file
    // therefore counts as damaged too.
    const json document = json::parse(bytes, nullptr, false);
    bool whole = document.is_object();
    if (whole) {
        for (const auto& [key, value] : document.items()) {
            if (value.is_boolean()) {
                values_.emplace(key, value.get<bool>());
            } else if (value.is_number_integer()) {
                values_.emplace(key, value.get<std::int64_t>());
            } else if (value.is_string()) {
                values_.emplace(key, value.get<std::string>());
            } else {
                // One value of another kind, such as 1.5, null or a list, condemns the whole file.
                whole = false;
            }
        }
    }
    if (whole) return;
    // Kept for whoever looks into it; the store starts afresh rather than write over it.
    values_.clear();
    std::filesystem::path aside = file_;
    // Appends to the name without a separator: "a.json" becomes "a.json.damaged".
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    log_.warn("{}: the stored values are damaged and were set aside as {}", file_.string(), aside.filename().string());
}

} // namespace vz
