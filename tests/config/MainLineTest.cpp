/*
 * Plays the packaged main quests in table order on a small model of a castle and expects it to end
 * at level 10. One castle serves the whole run, so what one quest builds or raises is what the
 * next one starts from. A step that the rules forbid comes back as a sentence, and an empty string
 * means the step was done.
 */
#include "PackagedFiles.h"
#include "config/Rules.h"

#include <gmock/gmock.h>

namespace vz {
namespace {

/// A castle that a new lord grows by the rules of the upgrade sheet: a building stays below the citadel, and from
/// level 5 on the citadel, like every building, asks for a castle of enough buildings of enough levels.
class Castle {
public:
    explicit Castle(const Rules& rules) : rules_(rules) {}

    [[nodiscard]] int level() const { return buildings_[0].lv; }

    /// Why the quest cannot be done now, or empty.
    std::string complete(const QuestRow& quest) {
        switch (quest.type) {
        case QuestRow::build: return build(quest.para1, quest.para2);
        case QuestRow::upgrade: return upgrade(quest.para1, quest.para2);
        case QuestRow::train: return train(quest.para1);
        default: return "the main line holds a quest that is not building, upgrading or training";
        }
    }

private:
    struct Building {
        int bid;
        int lv;
    };

    std::string build(int bid, int count) {
        const BuildingRow* row = rules_.buildings.find(bid);
        if (row == nullptr || bid < 2 || bid > 9) return "no such kind in the build list";
        if (row->canbuild > level()) return fmt::format("kind {} needs castle level {}", bid, row->canbuild);
        for (int i = 0; i < count; ++i) {
            // The nine slots include the citadel, so eight more fit. Each call adds `count` new
            // buildings, whatever earlier quests already built of that kind.
            if (buildings_.size() == 9) return "no free slot";
            buildings_.push_back({bid, 1});
        }
        return {};
    }

    std::string upgrade(int bid, int target) {
        Building* highest = nullptr;
        for (auto& building : buildings_) {
            // On a tie the first building stays chosen, since only a strictly higher level
            // replaces it.
            if (building.bid == bid && (highest == nullptr || building.lv > highest->lv)) highest = &building;
        }
        if (highest == nullptr) return fmt::format("no building of kind {}", bid);
        while (highest->lv < target) {
            const int lv = highest->lv;
            if (!rules_.buildings.find(bid)->upgradeCost(lv)) return "no cost for the next level";
            // With the citadel at 5, another building can go from 4 to 5 but not from 5 to 6.
            if (bid != 1 && level() <= lv) return fmt::format("the citadel must be above level {}", lv);
            if (!developed(lv)) return fmt::format("the castle is not developed enough for level {}", lv + 1);
            ++highest->lv;
        }
        return {};
    }

    std::string train(int aid) {
        const TroopRow* troop = rules_.troops.find(aid);
        if (troop == nullptr) return "no such troop";
        for (const auto& building : buildings_) {
            // One building of the right kind and level is enough; the model keeps no troops.
            if (building.bid == troop->building && building.lv >= troop->level) return {};
        }
        return fmt::format("no building of kind {} at level {}", troop->building, troop->level);
    }

    // `lv` is the level being left. Going from 5 to 6 needs 2 buildings besides the citadel, and
    // from 8 to 9 needs 8, which fills the castle. From 9 on, all nine must have reached `least`:
    // 3 for the step to 10, 17 for the step from 20 to 21.
    [[nodiscard]] bool developed(int lv) const {
        const auto others = static_cast<int>(buildings_.size()) - 1;
        if (lv <= 4) return true;
        if (lv <= 8) return others >= 2 * (lv - 4);
        const int least = lv < 20 ? lv - 6 : lv < 30 ? lv - 3 : lv - 1;
        return buildings_.size() == 9 &&
               std::all_of(buildings_.begin(), buildings_.end(), [&](const Building& b) { return b.lv >= least; });
    }

    const Rules& rules_;
    // The citadel is kind 1 and stays at index 0, where `level` reads it; new buildings are only
    // appended.
    std::vector<Building> buildings_{{1, 1}};
};

TEST(MainLine, LeadsANewLordToCastleLevelTenInItsOrder) {
    Log log;
    const ReadFile sources[] = {test::readPackaged};
    const Rules rules = Rules::load(sources, log);
    ASSERT_FALSE(rules.mainQuests.empty());

    Castle castle(rules);
    for (const auto& [code, quest] : rules.mainQuests.rows()) {
        const std::string refusal = castle.complete(quest);
        // Stops at the first refusal, because later quests build on the castle this one leaves.
        ASSERT_EQ(refusal, "") << "main quest " << code;
    }
    EXPECT_EQ(castle.level(), 10);
}

} // namespace
} // namespace vz
