#include "families/Families.h"

#include <array>

namespace vz::art {

std::span<const Family> families() {
    static constexpr std::array table{
        Family{"interface", bakeInterface},    Family{"icons", bakeResourceIcons}, Family{"sounds", bakeEffectSounds},
        Family{"ambience", bakeAmbientSounds}, Family{"music", bakeMusic},
    };
    return table;
}

} // namespace vz::art
