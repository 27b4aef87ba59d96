/*
 * Places tiles in zones, measures sailing distance and time, and classes march types, all without
 * state.
 */
#include "config/WorldUtil.h"

#include <array>
#include <cmath>

namespace vz::world {

int getZone(int x, int y) {
    struct Ring {
        int zone;
        int low;
        int high;
    };
    constexpr std::array rings{Ring{7, 550, 650}, Ring{6, 500, 700},  Ring{5, 400, 800},
                               Ring{4, 300, 900}, Ring{3, 200, 1000}, Ring{2, 100, 1100}};
    // The squares are nested, so the innermost must come first: (550, 600) misses the strict bound
    // of 7 and gets 6.
    for (const auto& ring : rings) {
        if (x > ring.low && x < ring.high && y > ring.low && y < ring.high) return ring.zone;
    }
    return 1;
}

double getDistance(int x1, int y1, int x2, int y2, int size) {
    // Half the difference from the castle's side of 3 turns anchor offsets into centre offsets: 0
    // for another castle, -1 for a single tile.
    const double dx = x2 - x1 + (size - 3) / 2.0;
    const double dy = y2 - y1 + (size - 3) / 2.0;
    return std::sqrt(dx * dx + dy * dy);
}

std::int64_t getMarchTime(double distance, double speed) {
    // The speed must be above 0. Distance 1 at speed 100 gives 1.2, rounded up to 2 seconds.
    return static_cast<std::int64_t>(std::ceil(120 * std::pow(distance, 0.82) / speed));
}

bool marchHaveArmy(int type) {
    switch (type) {
    case MARCH_TYPE_CAMP:
    case MARCH_TYPE_ATTACK_MONSTER:
    case MARCH_TYPE_ATTACK_CASTLE:
    case MARCH_TYPE_ATTACK_CAMP:
    case MARCH_TYPE_GATHER:
    case MARCH_TYPE_ATTACK_RESOURCE: return true;
    default: return false;
    }
}

// Differs from the troop test both ways: camping and gathering are out, scouting a castle or camp
// is in.
bool marchIsBattle(int type) {
    switch (type) {
    case MARCH_TYPE_SCOUT_CASTLE:
    case MARCH_TYPE_SCOUT_CAMP:
    case MARCH_TYPE_ATTACK_MONSTER:
    case MARCH_TYPE_ATTACK_CASTLE:
    case MARCH_TYPE_ATTACK_CAMP:
    case MARCH_TYPE_ATTACK_RESOURCE: return true;
    default: return false;
    }
}

} // namespace vz::world
