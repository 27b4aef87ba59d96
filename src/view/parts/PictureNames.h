#pragma once

#include <string>
#include <string_view>

namespace vz {

struct GoodsRow;

// The names of the pictures that many screens show for one thing.

/// A nation's flag; a flag the server leaves out is flag 0.
[[nodiscard]] std::string flagPicture(int flag);
/// An alliance's flag, 1 to 8; 0 and anything unknown fly the first.
[[nodiscard]] std::string allianceFlagPicture(int flag);
/// A building of a kind at one stage of its growth.
[[nodiscard]] std::string buildingPicture(int kind, int stage);
/// The stage at which a building of a kind is drawn at a level: the main building grows every two levels up to
/// its twelfth picture, the sixth kind every three, the others every six.
[[nodiscard]] int buildingStage(int kind, int lv);
/// The picture of goods, and the frame of its rarity behind it.
[[nodiscard]] std::string goodsPicture(const GoodsRow& goods);
[[nodiscard]] std::string goodsFrame(const GoodsRow& goods);
/// A ware of the merchant's by the `icon` of its row.
[[nodiscard]] std::string warePicture(std::string_view icon);
/// The small icon of "food", "stone", "metal" or "oil".
[[nodiscard]] std::string resourceIcon(std::string_view resource);

/// Where a lord's portrait is shown: round in headers and lists, small in a chat line, large on a profile.
enum class PortraitSize { out, in, large };
/// A lord's portrait. One that the game does not know is drawn as the first, so that every lord has a face.
[[nodiscard]] std::string portraitPicture(int head, PortraitSize size = PortraitSize::out);

} // namespace vz
