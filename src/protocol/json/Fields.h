#pragma once

// The JSON side of the records and messages. Only this library's sources include it, so that the JSON library
// stays out of every other file.
//
// Each record and message has one `describe(io, record)` that names its fields; the same function reads them with
// a `Reader` and writes them with a `Writer`.

#include "core/Log.h"
#include "protocol/MessageTable.h"
#include "protocol/Wire.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vz {

using Json = nlohmann::json;

struct JsonNode {
    const Json& value;
};

namespace wire {

/// Where in a message a value lies, for the log; the text is made only when something is wrong.
struct Path {
    const Path* parent = nullptr;
    std::string_view key; ///< the method at the root, a field name, or empty for a list element
    std::size_t index = 0;

    [[nodiscard]] std::string text() const;
};

/// A value that does not fit its field. A list element that throws it is left out of its list.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const Path& path, std::string_view what);

/// Parses JSON text without throwing; a discarded value when it is not JSON.
[[nodiscard]] Json parse(std::string_view text);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsIdMap : std::false_type {};
template <class T>
struct IsIdMap<std::map<int, T>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T>
struct IsTextMap<std::map<std::string, T>> : std::true_type {};

template <class T>
void readValue(const Json& json, T& value, const Path& path, Log& log);
template <class T>
void writeValue(Json& json, const T& value);

/// Reads the fields of one JSON object into a record.
class Reader {
public:
    static constexpr bool reading = true;

    Reader(const Json& object, const Path& path, Log& log) : object_(object), path_(path), log_(log) {}

    /// A field that must be present, unless it is optional.
    template <class T>
    void operator()(std::string_view key, T& field) {
        const Path at{&path_, key};
        const Json* value = find(key);
        if (value) return readValue(*value, field, at, log_);
        if constexpr (IsOptional<T>::value) {
            field.reset();
        } else {
            fail(at, "missing");
        }
    }

    /// A field whose absence leaves the record's default.
    template <class T>
    void fallback(std::string_view key, T& field) {
        if (find(key)) (*this)(key, field);
    }

    /// A number that must lie within `least` to `most`.
    template <class T>
    void range(std::string_view key, T& field, T least, T most) {
        (*this)(key, field);
        if (field < least || field > most)
            fail({&path_, key}, fmt::format("{} is outside {} to {}", field, least, most));
    }

    /// A whole number that may also come as text.
    template <class T>
    void numeric(std::string_view key, T& field);

    /// A field that keeps what it held, silently, when it is absent or not of its kind.
    template <class T>
    void tolerant(std::string_view key, T& field) {
        T read = field;
        try {
            fallback(key, read);
            field = std::move(read);
        } catch (const DecodeError&) {
        }
    }

    /// A field of JSON text that holds a value. When `strict`, a text that does not decode fails; otherwise the value
    /// is left empty with a log line, or, when `plain` is given, a text that holds no JSON object goes there instead.
    template <class T>
    void embedded(std::string_view key, T& value, bool strict, std::string* plain = nullptr);

    /// The object's text values, for records whose fields are not fixed and are only shown.
    void textValues(std::vector<std::string>& texts) const {
        texts.clear();
        for (const Json& value : object_) {
            if (value.is_string()) texts.push_back(value.get<std::string>());
        }
    }

    /// The same object read as another record, for fields that sit beside the record's own.
    template <class T>
    void alongside(T& record) {
        Reader same(object_, path_, log_);
        describe(same, record);
    }

    [[nodiscard]] const Json* find(std::string_view key) const {
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }
    [[nodiscard]] const Path& path() const { return path_; }
    [[nodiscard]] Log& log() const { return log_; }

private:
    const Json& object_;
    const Path& path_;
    Log& log_;
};

/// Writes the fields of a record into one JSON object. It takes records by mutable reference so that one
/// `describe` serves both directions, and changes nothing.
class Writer {
public:
    static constexpr bool reading = false;

    explicit Writer(Json& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view key, const T& field) {
        if constexpr (IsOptional<T>::value) {
            if (field) writeValue(object_[std::string(key)], *field);
        } else {
            writeValue(object_[std::string(key)], field);
        }
    }

    template <class T>
    void fallback(std::string_view key, const T& field) {
        (*this)(key, field);
    }
    template <class T>
    void range(std::string_view key, const T& field, T, T) {
        (*this)(key, field);
    }
    template <class T>
    void numeric(std::string_view key, const T& field) {
        (*this)(key, field);
    }
    template <class T>
    void tolerant(std::string_view key, const T& field) {
        (*this)(key, field);
    }

    template <class T>
    void embedded(std::string_view key, const T& value, bool strict, const std::string* plain = nullptr) {
        if constexpr (IsOptional<T>::value) {
            if (value) embedded(key, *value, strict, plain);
        } else if (plain && !plain->empty()) {
            (*this)(key, *plain);
        } else {
            Json inner;
            writeValue(inner, value);
            object_[std::string(key)] = inner.dump();
        }
    }

    template <class T>
    void alongside(T& record) {
        describe(*this, record);
    }
    /// Text values are read for showing alone: the fields they came from are written by their records.
    void textValues(const std::vector<std::string>&) const {}

    [[nodiscard]] Json& object() { return object_; }

private:
    Json& object_;
};

template <class T>
void readWhole(const Json& json, T& value, const Path& path) {
    if (json.is_number_integer()) {
        const bool fits = json.is_number_unsigned()
                              ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                              : json.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                                    json.get<std::int64_t>() <= std::numeric_limits<T>::max();
        if (!fits) fail(path, "a whole number too large for its field");
        value = static_cast<T>(json.get<std::int64_t>());
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        if (std::trunc(number) != number || number < static_cast<double>(std::numeric_limits<T>::min()) ||
            number > static_cast<double>(std::numeric_limits<T>::max()))
            fail(path, "expected a whole number");
        value = static_cast<T>(number);
    } else {
        fail(path, "expected a whole number");
    }
}

template <class T>
void readValue(const Json& json, T& value, const Path& path, Log& log) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) fail(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        readWhole(json, value, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) fail(path, "expected a number");
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) fail(path, "expected text");
        value = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) return value.reset();
        readValue(json, value.emplace(), path, log);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) fail(path, "expected a list");
        value.clear();
        value.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            typename T::value_type element{};
            try {
                readValue(json[index], element, Path{&path, {}, index}, log);
                value.push_back(std::move(element));
            } catch (const DecodeError& error) {
                log.warn("{}; left out", error.what());
            }
        }
    } else if constexpr (IsIdMap<T>::value) {
        if (!json.is_object()) fail(path, "expected an object");
        value.clear();
        for (const auto& [key, element] : json.items()) {
            const Path at{&path, key};
            const Json id = parse(key);
            int number = 0;
            readValue(id.is_discarded() ? Json() : id, number, at, log);
            readValue(element, value[number], at, log);
        }
    } else if constexpr (IsTextMap<T>::value) {
        if (!json.is_object()) fail(path, "expected an object");
        value.clear();
        for (const auto& [key, element] : json.items()) readValue(element, value[key], Path{&path, key}, log);
    } else if constexpr (std::is_empty_v<T>) {
        if (!json.is_object()) fail(path, "expected an object");
    } else {
        if (!json.is_object()) fail(path, "expected an object");
        Reader reader(json, path, log);
        describe(reader, value);
    }
}

template <class T>
void writeValue(Json& json, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        json = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            writeValue(json, *value);
        } else {
            json = nullptr;
        }
    } else if constexpr (IsVector<T>::value) {
        json = Json::array();
        for (const auto& element : value) writeValue(json.emplace_back(), element);
    } else if constexpr (IsIdMap<T>::value) {
        json = Json::object();
        for (const auto& [id, element] : value) writeValue(json[std::to_string(id)], element);
    } else if constexpr (IsTextMap<T>::value) {
        json = Json::object();
        for (const auto& [key, element] : value) writeValue(json[key], element);
    } else {
        json = Json::object();
        if constexpr (!std::is_empty_v<T>) {
            Writer writer(json);
            describe(writer, const_cast<T&>(value)); // NOLINT: a Writer only reads the record
        }
    }
}

template <class T>
void Reader::numeric(std::string_view key, T& field) {
    const Path at{&path_, key};
    const Json* value = find(key);
    if (!value) fail(at, "missing");
    if (!value->is_string()) return readValue(*value, field, at, log_);
    const Json number = parse(value->get<std::string>());
    readValue(number.is_number() ? number : Json(), field, at, log_);
}

template <class T>
void Reader::embedded(std::string_view key, T& value, bool strict, std::string* plain) {
    const Path at{&path_, key};
    if (!find(key) && !strict) return;
    std::string text;
    (*this)(key, text);
    const Json inner = parse(text);
    if (plain && !inner.is_object()) {
        *plain = std::move(text);
        return;
    }
    try {
        if (inner.is_discarded()) fail(at, "the text is not JSON");
        readValue(inner, value, at, log_);
    } catch (const DecodeError& error) {
        if (strict) throw;
        log_.warn("{}; read as empty", error.what());
        value = T{};
    }
}

/// Decodes a whole message body, which lies beside the envelope's fields.
template <class Body>
[[nodiscard]] Body readBody(const Json& message, std::string_view method, Log& log) {
    Body body{};
    readValue(message, body, Path{nullptr, method}, log);
    return body;
}

template <class Body>
[[nodiscard]] MessageTable::Entry entryFor() {
    return {typeid(Body), [](const JsonNode& message, std::string_view method, Log& log) {
                return std::shared_ptr<const void>(
                    std::make_shared<const Body>(readBody<Body>(message.value, method, log)));
            }};
}

/// Adds a command: the client hears its answer, the server the command itself.
template <class Message>
void addCommand(MessageTable& table, MessageTable::Side side) {
    if (side == MessageTable::Side::client) {
        table.add(Message::method, entryFor<typename Message::Answer>());
    } else {
        table.add(Message::method, entryFor<Message>());
    }
}

/// Adds a push, which only the client hears.
template <class Push>
void addPush(MessageTable& table, MessageTable::Side side) {
    if (side == MessageTable::Side::client) table.add(Push::method, entryFor<Push>());
}

} // namespace wire

template <class Body>
std::string Wire<Body>::encode(const Body& body, std::string_view method, std::optional<std::int64_t> systemTime) {
    Json json;
    wire::writeValue(json, body);
    json["_method"] = method;
    if (systemTime) json["_systemTime"] = *systemTime;
    return json.dump();
}

} // namespace vz
