#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// The JSON text of a message body. Defined for each message type and each answer with the message's fields.
template <class Body>
struct Wire {
    /// The fields with `_method`, and with `_systemTime` when given (the server stamps all it sends).
    [[nodiscard]] static std::string encode(const Body& body, std::string_view method,
                                            std::optional<std::int64_t> systemTime);
};

/// A command as the client sends it, or a push as the server sends it with its clock.
template <class Message>
[[nodiscard]] std::string encode(const Message& message, std::optional<std::int64_t> systemTime = {}) {
    return Wire<Message>::encode(message, Message::method, systemTime);
}

/// The server's answer to a command.
template <class Message>
[[nodiscard]] std::string encodeAnswer(const typename Message::Answer& answer, std::int64_t systemTime) {
    return Wire<typename Message::Answer>::encode(answer, Message::method, systemTime);
}

/// The server's answer to a command that failed: the method and the error's code.
[[nodiscard]] std::string encodeError(std::string_view method, std::int64_t code, std::int64_t systemTime);

} // namespace vz
