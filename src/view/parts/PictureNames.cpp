/*
 * Maps ids, levels and resource names to picture paths by filling them into fixed patterns;
 * whether a picture exists is not checked.
 */
#include "view/parts/PictureNames.h"

#include "config/GoodsRow.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {
namespace {

constexpr int PORTRAITS = 4;
constexpr int ALLIANCE_FLAGS = 8;

} // namespace

std::string flagPicture(int flag) {
    return fmt::format("flag/{}.png", flag);
}

std::string allianceFlagPicture(int flag) {
    // The pattern has a fixed 0 before one digit: flag 3 gives ally_03, and 9 falls back to
    // ally_01.
    return fmt::format("allyIcon/ally_0{}.png", flag >= 1 && flag <= ALLIANCE_FLAGS ? flag : 1);
}

std::string goodsPicture(const GoodsRow& goods) {
    return fmt::format("goods/{}.png", goods.icon);
}

std::string goodsFrame(const GoodsRow& goods) {
    return fmt::format("goods/item_bg{}.png", goods.color);
}

std::string buildingPicture(int kind, int stage) {
    return fmt::format("building/building_{}_{}.png", kind, stage);
}

std::string warePicture(std::string_view icon) {
    return fmt::format("merchant/{}.png", icon);
}

std::string portraitPicture(int head, PortraitSize size) {
    const int known = head >= 1 && head <= PORTRAITS ? head : 1;
    const char* kind = size == PortraitSize::out ? "out" : size == PortraitSize::in ? "in" : "lord";
    return fmt::format("lords/{}_{}.png", kind, known);
}

int buildingStage(int kind, int lv) {
    // Rounds lv / step up, with lv taken as at least 1. Level 7 is stage 4 for kind 1, stage 3 for
    // kind 6 and stage 2 for the others; level 25 of kind 1 would be 13 and is held at 12.
    const auto ceilDiv = [lv](int step) { return (std::max(lv, 1) + step - 1) / step; };
    if (kind == 1) return lv > 24 ? 12 : ceilDiv(2);
    return ceilDiv(kind == 6 ? 3 : 6);
}

std::string resourceIcon(std::string_view resource) {
    if (resource == "food") return "icon/icon_liang.png";
    if (resource == "stone") return "icon/icon_shi.png";
    if (resource == "metal") return "icon/icon_kuang.png";
    // Oil, and also any name not matched above.
    return "icon/icon_you.png";
}

} // namespace vz
