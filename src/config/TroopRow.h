#pragma once

#include "config/Resources.h"

#include <optional>

namespace vz {

/// One kind of troop. Each training building trains a list of ten, whose unlock levels never fall.
struct TroopRow {
    static constexpr int listLength = 10;

    int aid = 0;
    int name = 0;
    int building = 0;
    int level = 0;
    int armylv = 0;
    int health = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0;
    int load = 0;
    int range = 0;
    Resources cost;
    int time = 0;
    /// Seconds to heal one troop, in thousandths of `time`.
    int heal_time = 0;
    /// Food one troop eats in an hour.
    double upkeep = 0;
    double power = 0;

    /// The first troop id of the list that a building kind trains, or nothing for a kind that trains none.
    [[nodiscard]] static constexpr std::optional<int> firstOfList(int bid) {
        switch (bid) {
        case 3: return 8001;
        case 5: return 8011;
        case 2: return 8021;
        case 4: return 8031;
        case 6: return 8041;
        default: return std::nullopt;
        }
    }
};

} // namespace vz
