#pragma once

#include "model/MissionProxy.h"

#include <functional>

namespace vz {

class Button;
class Client;
class LayoutRoot;
class Node;
class TextBox;

/// The quest line of the heads-up display: the first quest whose reward waits, marked ready, or else the main
/// quest. A tap claims the waiting reward, or goes where the main quest is done.
class QuestHint {
public:
    /// What the world scene does for the quest line.
    struct Hooks {
        /// The reward of a claim was credited: show it flying to the counters.
        std::function<void(QuestClaim)> rewarded;
    };

    /// `root` is the loaded heads-up display, which keeps the subscriptions.
    QuestHint(Client& client, LayoutRoot& root, Hooks hooks);
    QuestHint(const QuestHint&) = delete;
    QuestHint& operator=(const QuestHint&) = delete;

    /// The line from the quest store. An answer writes the ready mark after a space, a repaint without one.
    void refresh(bool spaced = false);

private:
    void tap();
    /// The line anew, with the sound of a main quest that became ready.
    void changed();

    Client& client_;
    Hooks hooks_;
    TextBox& line_;
    Node& ready_;
};

} // namespace vz
