#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr int PORTRAITS = 4;

} // namespace

std::string flagPicture(int flag) {
    return fmt::format("flag/{}.png", flag);
}

std::string buildingPicture(int kind, int stage) {
    return fmt::format("building/building_{}_{}.png", kind, stage);
}

std::string portraitPicture(int head, PortraitSize size) {
    const int known = head >= 1 && head <= PORTRAITS ? head : 1;
    return fmt::format("lords/{}_{}.png", size == PortraitSize::out ? "out" : "in", known);
}

} // namespace vz
