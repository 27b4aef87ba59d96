#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

std::string flagPicture(int flag) {
    return fmt::format("flag/{}.png", flag);
}

std::string buildingPicture(int kind, int stage) {
    return fmt::format("building/building_{}_{}.png", kind, stage);
}

} // namespace vz
