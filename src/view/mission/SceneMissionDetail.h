#pragma once

#include "config/QuestRow.h"
#include "engine/scene/Handle.h"
#include "view/base/SceneBase.h"
#include "view/mission/TaskController.h"

namespace vz {

class Client;
class LayoutRoot;
class SceneMission;

/// One quest: its text, its progress and its rewards, with the button that claims them once they wait. A claim
/// refreshes the quest list beneath it, when it was opened from one, and closes the detail.
class SceneMissionDetail : public SceneBase {
public:
    SceneMissionDetail(Client& client, taskController::Kind kind, int slot, SceneMission* list = nullptr);

private:
    void fillRewards(const QuestRow& quest);

    Client& client_;
    int slot_;
    LayoutRoot& root_;
    Handle<SceneMission> list_;
};

} // namespace vz
