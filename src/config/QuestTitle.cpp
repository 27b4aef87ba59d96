/*
 * Fills a quest's title with one or two arguments, as `titleArguments` tells.
 */
#include "config/QuestTitle.h"

namespace vz {

std::string questTitle(const TextTable& texts, const QuestRow& quest) {
    if (quest.titleArguments() == 2) return texts.format(quest.title, {quest.para1, quest.para2});
    return texts.format(quest.title, {quest.para2});
}

} // namespace vz
