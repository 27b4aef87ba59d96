#pragma once

#include "protocol/SocialRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

class Layouts;
class LayoutRoot;
class Node;

/// The rows of a chat list, the same on both channels.
namespace chatRows {

/// A line holds at most this many characters; what another client sends beyond it is cut off.
inline constexpr std::size_t MAX_CHARACTERS = 200;
inline constexpr double ROW_WIDTH = 570;
/// The bubble's text keeps to one line up to the widest, and wraps there.
inline constexpr double LEAST_TEXT_WIDTH = 100;
inline constexpr double MOST_TEXT_WIDTH = 380;

/// The portrait, the name in brackets and the text in a bubble: on the right for the player's own line.
[[nodiscard]] std::unique_ptr<Node> createItem(Layouts& layouts, const ChatMessage& message, bool isSelf);
/// The date and minute a group of lines began; nothing, and no height, without a time.
[[nodiscard]] std::unique_ptr<Node> createTime(Layouts& layouts, std::int64_t time);
/// The top row, whose label `txt_refresh` says whether older lines can be loaded.
[[nodiscard]] std::unique_ptr<LayoutRoot> createRefresh(Layouts& layouts);
/// Stands above the first line not yet read.
[[nodiscard]] std::unique_ptr<Node> createSplitLine(Layouts& layouts);

} // namespace chatRows

} // namespace vz
