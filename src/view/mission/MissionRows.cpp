/*
 * Reads quest slots from the mission store at each call and keeps no state. One slot number
 * indexes the task, status and value arrays alike, and each reader checks that the data is there
 * and the number in range before indexing.
 */
#include "view/mission/MissionRows.h"

#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz::missionRows {

const QuestRow* questOf(Client& client, int slot) {
    const std::optional<TaskSlots>& slots = client.stores().mission().getData();
    if (!slots || slot < 0 || slot >= static_cast<int>(TaskSlots::SLOTS)) return nullptr;
    // An absent code and a code of 0 both mean an empty slot. The row returned belongs to the
    // rules, not to the caller.
    const int code = slots->task[static_cast<std::size_t>(slot)].value_or(0);
    if (code == 0) return nullptr;
    return (slot == 0 ? client.rules().mainQuests : client.rules().sideQuests).find(code);
}

bool isReady(Client& client, int slot) {
    const std::optional<TaskSlots>& slots = client.stores().mission().getData();
    return slots && slot >= 0 && slot < static_cast<int>(TaskSlots::SLOTS) &&
           slots->status[static_cast<std::size_t>(slot)].value_or(0) != 0;
}

std::optional<std::int64_t> progressOf(Client& client, int slot) {
    const std::optional<TaskSlots>& slots = client.stores().mission().getData();
    if (!slots || slot < 0 || slot >= static_cast<int>(TaskSlots::SLOTS)) return std::nullopt;
    return slots->value[static_cast<std::size_t>(slot)];
}

void showProgress(const LayoutRoot& root, std::string_view within, std::int64_t progress, const QuestRow& quest,
                  bool ready) {
    // For a target of 5 and a count of 3, the text is 3/5 and the bar 60; once ready, 5/5 and 100.
    // A count of 7 not yet ready reads 7/5, with the bar held at 100.
    const std::int64_t shown = ready ? quest.para2 : progress;
    root.widget<TextBox>(fmt::format("{}txt_count", within)).setText(fmt::format("{}/{}", shown, quest.para2));
    // A target of 0 is met at once.
    const double percent =
        quest.para2 > 0 ? static_cast<double>(shown) * 100 / static_cast<double>(quest.para2) : 100.0;
    root.widget<ProgressBar>(fmt::format("{}prograss_count", within)).setPercent(std::clamp(percent, 0.0, 100.0));
}

void claim(Client& client, int slot) {
    // The store decides whether there is anything to claim; without a command from it nothing is
    // sent.
    if (const std::optional<GetTaskReward> command = client.stores().mission().claim(slot))
        client.request().send(*command);
}

} // namespace vz::missionRows
