/*
 * Holds the table that pairs a short name with the bake function of each listed family and hands
 * it out as a read-only view; nothing is baked here.
 */
#include "families/Families.h"

#include <array>

namespace vz::art {

std::span<const Family> families() {
    // The array must be static: the span returned below only points at it, and would dangle if the
    // table were an ordinary local. Its length is deduced from the rows, so a new family needs
    // just a row here and its declaration in the header.
    static constexpr std::array table{
        Family{"interface", bakeInterface},
        Family{"icons", bakeResourceIcons},
        Family{"sounds", bakeEffectSounds},
        Family{"ambience", bakeAmbientSounds},
        Family{"music", bakeMusic},
        Family{"sea", bakeSea},
        Family{"islands", bakeIslands},
        Family{"castle", bakeMainBuilding},
        Family{"barracks", bakeBarracks},
        Family{"civic", bakeCivic},
        Family{"ships", bakeShips},
        Family{"wake", bakeWake},
        Family{"fish", bakeFish},
        Family{"sparkles", bakeSparkles},
        Family{"fire", bakeFire},
        Family{"figures", bakeFigures},
        Family{"celebration", bakeCelebration},
        Family{"particles", bakeParticles},
        Family{"objects", bakeWorldObjects},
        Family{"ports", bakePorts},
        Family{"rings", bakeRingIcons},
        Family{"footer", bakeFooterIcons},
        Family{"overview", bakeOverview},
        Family{"markers", bakeMarkers},
        Family{"troops", bakeTroops},
        Family{"goods", bakeGoods},
        Family{"heraldry", bakeHeraldry},
        Family{"lords", bakeLords},
        Family{"wares", bakeWares},
        Family{"emblems", bakeEmblems},
        Family{"monsters", bakeMonsters},
        Family{"loading", bakeLoading},
    };
    return table;
}

} // namespace vz::art
