#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace vz {

/// Decodes a PNG or JPEG file's bytes into premultiplied pixels, or says what is wrong with them. Safe on any thread.
[[nodiscard]] std::optional<Image> decodeImage(std::string_view bytes, std::string& error);

/// Writes the pixels, taken as they are, to a PNG file.
[[nodiscard]] bool savePng(const Image& image, const std::string& path);

} // namespace vz
