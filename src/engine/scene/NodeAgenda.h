#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace vz {

/// What a node does over time and what it listens to; only nodes that do either have one.
struct Node::ActionSlot {
    std::unique_ptr<Action> action;
    ActionId id = 0;
    int tag = -1;
    bool ended = false;
};

struct Node::Agenda {
    std::vector<ActionSlot> actions;
    ActionId lastAction = 0;
    /// Set while the actions step, when those that end are only marked, to be taken out afterwards.
    bool stepping = false;
    std::vector<std::shared_ptr<TouchListener>> touchListeners;
    std::vector<std::shared_ptr<std::function<bool(Key)>>> keyListeners;
    std::vector<std::shared_ptr<std::function<bool(Vec2, double)>>> wheelListeners;
    std::vector<Subscription> subscriptions;
};

} // namespace vz
