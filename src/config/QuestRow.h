#pragma once

#include "config/Resources.h"

#include <string>
#include <vector>

namespace vz {

/// One quest of the main line or of the side quests; the two tables have separate code spaces.
struct QuestRow {
    /// The kinds whose subject and target the client interprets.
    enum Kind : int { build = 0, upgrade = 1, train = 3, levelCount = 11 };

    int code = 0;
    int type = 0;
    /// A building kind, a troop id or 0.
    int para1 = 0;
    /// The target: a count or a level.
    int para2 = 0;
    /// A format text of `para2`, or of `para1` then `para2` for `levelCount`.
    int title = 0;
    int desc = 0;
    /// The picture "quest_icon/<icon1>.png".
    std::string icon1;
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    Resources reward;
    std::vector<GoodsCount> item;

    [[nodiscard]] int titleArguments() const { return type == levelCount ? 2 : 1; }
};

} // namespace vz
