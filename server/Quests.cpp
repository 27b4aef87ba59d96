/*
 * Works out how far a lord's running quests have come and tells his client when that changes.
 * updateQuests() goes through the slots, gets each row from questIn(), measures it with progress()
 * and pushes one message for all changed slots. recordDeed() only counts; the new count reaches a
 * quest at the next updateQuests().
 */
#include "server/Quests.h"

#include "protocol/ProfileMessages.h"

#include <algorithm>

namespace vz {

namespace {

// The kinds that progress() works out from buildings and training. Other kinds are looked up in
// lord.deeds, so these numbers must stay apart from those of Deed, 12 to 16.
constexpr int BUILD = 0;
constexpr int UPGRADE = 1;
constexpr int TRAIN = 3;
constexpr int LEVEL_COUNT = 11;

std::int64_t progress(const Lord& lord, const QuestRow& quest) {
    const auto& buildings = lord.buildings;
    switch (quest.type) {
    case BUILD: return std::ranges::count(buildings, quest.para1, &BuildingRecord::bid);
    case UPGRADE: {
        std::int64_t best = 0;
        for (const BuildingRecord& building : buildings) {
            if (building.bid == quest.para1) best = std::max<std::int64_t>(best, building.lv);
        }
        return best;
    }
    case TRAIN: {
        // Any troop of the list that the quest's troop belongs to counts.
        const int first = quest.para1 - (quest.para1 - 8001) % TroopRow::listLength;
        // With a listLength of 10, a para1 of 8013 gives first 8011, and troops 8011 to 8020 are
        // summed.
        std::int64_t trained = 0;
        for (const auto& [aid, num] : lord.trained) {
            if (aid >= first && aid < first + TroopRow::listLength) trained += num;
        }
        return trained;
    }
    case LEVEL_COUNT:
        return std::ranges::count_if(buildings, [&](const BuildingRecord& b) { return b.lv >= quest.para1; });
    default: {
        const auto done = lord.deeds.find(quest.type);
        return done == lord.deeds.end() ? 0 : done->second;
    }
    }
}

} // namespace

void recordDeed(Lord& lord, Deed deed) {
    ++lord.deeds[static_cast<int>(deed)];
}

const QuestRow* questIn(const GameState& state, const Lord& lord, std::size_t slot) {
    const int code = lord.tasks.task[slot].value_or(0);
    if (code == 0) return nullptr;
    return (slot == 0 ? state.rules.mainQuests : state.rules.sideQuests).find(code);
}

void updateQuests(GameState& state, Lord& lord) {
    TasksUpdated update;
    bool changed = false;
    for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) {
        const QuestRow* quest = questIn(state, lord, slot);
        // A slot whose status has left 0 is not measured again, so a met quest stays met even if
        // its progress would later fall.
        if (!quest || lord.tasks.status[slot].value_or(0) != 0) continue;
        const std::int64_t value = std::min<std::int64_t>(progress(lord, *quest), quest->para2);
        const int status = value >= quest->para2 ? 1 : 0;
        // An unchanged value is skipped only while the quest is unmet; a slot that already holds
        // para2 with status 0 still has to turn to 1.
        if (value == lord.tasks.value[slot].value_or(0) && status == 0) continue;
        lord.tasks.value[slot] = update.task.value[slot] = value;
        lord.tasks.status[slot] = update.task.status[slot] = status;
        changed = true;
    }
    if (changed) state.push(lord.user.uid, update);
}

} // namespace vz
