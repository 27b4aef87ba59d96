#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// One whole zlib stream, inflated; nothing when it is damaged, cut short, followed by more bytes, or would grow
/// past `limit` bytes.
[[nodiscard]] std::optional<std::string> inflate(std::string_view stream, std::size_t limit);

/// One whole zlib stream of the bytes.
[[nodiscard]] std::string deflate(std::string_view bytes);

} // namespace vz
