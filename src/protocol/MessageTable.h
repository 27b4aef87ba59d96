#pragma once

#include "core/Log.h"
#include "protocol/Incoming.h"

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace vz {

struct JsonNode;

/// The decoders of the messages that one side of the game-server link hears, by method: the client hears the
/// answers to its commands and the pushes, the server hears the commands.
class MessageTable {
public:
    enum class Side { client, server };

    using Decoder = std::shared_ptr<const void> (*)(const JsonNode& message, std::string_view method, Log& log);
    struct Entry {
        std::type_index type;
        Decoder decode;
    };

    explicit MessageTable(Side side);

    /// Reads one message's JSON text. Nothing when the text is no JSON object with a `_method`; a body that does
    /// not decode is logged with what was wrong and left empty. Text from the far side is never a format string.
    [[nodiscard]] std::optional<Incoming> decode(std::string_view text, Log& log) const;

    [[nodiscard]] const Entry* find(std::string_view method) const;
    /// Every method this side hears, in no particular order.
    [[nodiscard]] std::vector<std::string_view> methods() const;

    /// For the definitions of the messages. A method may be added once.
    void add(std::string_view method, Entry entry);

private:
    std::unordered_map<std::string_view, Entry> entries_;
};

} // namespace vz
