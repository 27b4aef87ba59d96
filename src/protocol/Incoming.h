#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace vz {

/// One message from the other side of the link: its envelope, and its fields decoded into the type that its method
/// names. The body is shared so that the message can be handed on without copying its lists.
struct Incoming {
    /// The last second of the year 9999: a clock beyond it, or before 1970, is no server's.
    static constexpr std::int64_t LATEST_TIME = 253'402'300'799;

    std::string method;
    /// The server's clock in seconds, when the message carried a plausible one.
    std::optional<std::int64_t> systemTime;
    /// Present when the command failed, whatever its value; such a message has no body.
    std::optional<std::int64_t> code;
    /// The type of `body`: a push, a command, or a command's `Answer`.
    std::type_index type = typeid(void);
    /// Empty when the method is unknown or its fields did not decode; both were logged.
    std::shared_ptr<const void> body;

    template <class Body>
    [[nodiscard]] const Body* as() const {
        return type == typeid(Body) ? static_cast<const Body*>(body.get()) : nullptr;
    }
};

} // namespace vz
