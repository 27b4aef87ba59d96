#pragma once

#include "core/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// The central gateway's reply: `code` on failure, else the method's data.
template <class Data>
struct CenterReply {
    std::optional<std::int64_t> code;
    std::string method; ///< `_method`, for the message about an unknown method
    std::optional<Data> data;
};

/// Both ends of one gateway call, whose request is posted as a method name and the JSON text of its data.
template <class Message>
struct Gateway {
    using Reply = CenterReply<typename Message::Answer>;

    [[nodiscard]] static std::string encodeData(const Message& message);
    [[nodiscard]] static std::optional<Message> decodeData(std::string_view text, Log& log);
    [[nodiscard]] static std::string encodeReply(const Reply& reply);
    /// Nothing when the text is not JSON or the data does not decode; both are logged.
    [[nodiscard]] static std::optional<Reply> decodeReply(std::string_view text, Log& log);
};

} // namespace vz
