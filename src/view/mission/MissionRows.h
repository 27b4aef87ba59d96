#pragma once

#include "config/QuestRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vz {

class Client;
class LayoutRoot;

/// What the quest screens show of a slot, read from the quest slots as they stand.
namespace missionRows {

/// The quest in a slot: the main line's for slot 0, the side quests' otherwise; none for an empty or unknown one.
[[nodiscard]] const QuestRow* questOf(Client& client, int slot);
/// Whether the slot's reward waits.
[[nodiscard]] bool isReady(Client& client, int slot);
/// The slot's progress, or nothing when the slots do not say.
[[nodiscard]] std::optional<std::int64_t> progressOf(Client& client, int slot);
/// Shows the progress on `txt_count` and `prograss_count` under `within` in the root: the target reached once
/// the reward waits, whatever the count says.
void showProgress(const LayoutRoot& root, std::string_view within, std::int64_t progress, const QuestRow& quest,
                  bool ready);
/// Claims the slot's reward; the push handler credits it when the answer comes.
void claim(Client& client, int slot);

} // namespace missionRows

} // namespace vz
