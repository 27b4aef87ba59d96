#pragma once

#include "view/base/SceneBase.h"

namespace vz {

class Client;
class LayoutRoot;
class ListView;

/// The quests: the main quest in its panel and the side quests in a list, each with its progress and a button
/// that claims the reward once it waits or leads to where the quest is done. It reads the slots when it opens and
/// after a claim that it hears.
class SceneMission : public SceneBase {
public:
    explicit SceneMission(Client& client);

    /// The main panel and the side rows from the slots as they stand.
    void refresh();

private:
    void showMain();
    void showSide();

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
};

} // namespace vz
