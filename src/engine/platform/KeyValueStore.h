#pragma once

#include "core/Log.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vz {

/// Integers, texts and booleans under keys, kept in one file that only its owner may read. Changes are written
/// by `flush`, whole, so that a program killed at any moment leaves the old values or the new ones.
class KeyValueStore {
public:
    /// Reads the file when there is one. A damaged file is set aside beside it, logged, and the store starts empty.
    KeyValueStore(Log& log, std::filesystem::path file);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    /// A key that is absent, or holds another type, reads as the fallback.
    [[nodiscard]] std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool boolean(std::string_view key, bool fallback = false) const;
    [[nodiscard]] bool contains(std::string_view key) const { return values_.find(key) != values_.end(); }

    void setInteger(std::string_view key, std::int64_t value) { set(key, value); }
    void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setBoolean(std::string_view key, bool value) { set(key, value); }
    void remove(std::string_view key);

    /// Writes what changed since the last flush. The main loop calls it once a frame.
    bool flush();

    [[nodiscard]] bool hasChanges() const { return changed_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<std::int64_t, std::string, bool>;

    template <class Type>
    [[nodiscard]] const Type* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void load();

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

} // namespace vz
