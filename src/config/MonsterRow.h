#pragma once

#include "config/Resources.h"

#include <array>
#include <vector>

namespace vz {

/// A sea monster of one level.
struct MonsterRow {
    int lv = 0;
    int name = 0;
    /// The two remarks of the monster popup, of which it shows one at random.
    std::array<int, 2> desc{};
    /// The monster kind: the key of its animation and of its report picture.
    int animation = 0;
    /// The popup picture.
    int role = 0;
    /// The goods that the popup shows as rewards, at most four.
    std::vector<int> rewardShow;
    /// What a first kill of this level adds to the ordinary reward.
    std::vector<GoodsCount> firstReward;
};

} // namespace vz
