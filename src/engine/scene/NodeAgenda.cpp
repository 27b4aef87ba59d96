/*
 * Gives nodes their actions, timers and listeners, kept in an agenda that is made on first use.
 * Timers are ordinary actions built from a delay and a call, so they are stepped, stopped and
 * counted like the rest. Stopping depends on whether the actions are being stepped: if so, slots
 * are only marked, and stepActions removes them at the end.
 */
#include "engine/scene/NodeAgenda.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace vz {

Node::Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>();
    return *agenda_;
}

// The action starts before it gets its slot and id. Ids count up from 1 for each node, so they
// mean something only together with their node. Off stage the action waits in the list until
// enterStage wakes the node.
ActionId Node::run(std::unique_ptr<Action> action, int tag) {
    Agenda& agenda = this->agenda();
    action->start(*this);
    const ActionId id = ++agenda.lastAction;
    agenda.actions.push_back({std::move(action), id, tag});
    if (onStage_ && !ticking_) director_->wake(*this);
    return id;
}

ActionId Node::after(double seconds, std::function<void()> handler) {
    return run(sequence(delay(seconds), call(std::move(handler))));
}

ActionId Node::every(double seconds, std::function<void()> handler) {
    return run(forever(sequence(delay(seconds), call(std::move(handler)))));
}

namespace {

// Erasing during a step would shift the slots under the loop's index and could destroy the action
// that is running, so there the matches are only marked.
template <class Slots, class Which>
void end(Slots& actions, bool stepping, Which which) {
    if (!stepping) return static_cast<void>(std::erase_if(actions, which));
    for (auto& running : actions) running.ended = running.ended || which(running);
}

} // namespace

void Node::stop(ActionId action) {
    if (agenda_)
        end(agenda_->actions, agenda_->stepping, [action](const auto& running) { return running.id == action; });
}

void Node::stopByTag(int tag) {
    if (agenda_) end(agenda_->actions, agenda_->stepping, [tag](const auto& running) { return running.tag == tag; });
}

void Node::stopAllActions() {
    if (agenda_) end(agenda_->actions, agenda_->stepping, [](const auto&) { return true; });
}

std::size_t Node::actionCount() const {
    if (!agenda_) return 0;
    // Slots marked during a step still sit in the list, so only those not ended are counted.
    return static_cast<std::size_t>(std::ranges::count(agenda_->actions, false, &ActionSlot::ended));
}

void Node::stepActions(double seconds) {
    auto& actions = agenda_->actions;
    agenda_->stepping = true;
    // Actions started meanwhile lie beyond `count`, and begin with the next frame. The vector may grow, but each
    // action stays where it is.
    for (std::size_t index = 0, count = actions.size(); index < count && onStage_; ++index) {
        // An action stopped by an earlier one in this same pass must not step any more.
        if (actions[index].ended) continue;
        Action& action = *actions[index].action;
        // Starts as true so that a step cut short by an exception ends its action. Otherwise a
        // step returning a value means finished, and an empty result means it goes on.
        bool finished = true;
        director_->log().guard([&] { finished = action.step(seconds).has_value(); });
        // Indexes the vector again, since the step may have added actions and moved the slots.
        if (finished) actions[index].ended = true;
    }
    agenda_->stepping = false;
    // Also reached when the node left the stage midway; unfinished actions then keep their slots.
    std::erase_if(actions, [](const auto& running) { return running.ended; });
}

void Node::addTouchListener(TouchListener listener) {
    agenda().touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::addKeyListener(std::function<bool(Key)> handler) {
    agenda().keyListeners.push_back(std::make_shared<std::function<bool(Key)>>(std::move(handler)));
}

void Node::addWheelListener(std::function<bool(Vec2, double)> handler) {
    agenda().wheelListeners.push_back(std::make_shared<std::function<bool(Vec2, double)>>(std::move(handler)));
}

void Node::keep(Subscription subscription) {
    agenda().subscriptions.push_back(std::move(subscription));
}

} // namespace vz
