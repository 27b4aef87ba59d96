/*
 * Routes input by first listing the listeners of the running scene, then calling them from that
 * list, so handlers may alter the tree meanwhile. A touch is offered once when it begins; its
 * later events skip the walk and go to the claims stored with the finger. Keys and wheel turns
 * keep no such state. Handlers run inside the log's guard, and the dispatches end by letting the
 * director apply its changes.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/NodeAgenda.h"

#include <utility>

namespace vz {

namespace {

// The shared cell can be empty by the time a listener's turn comes, so it is tested before the
// node is asked.
bool hears(const std::shared_ptr<Node*>& node) {
    return *node && (*node)->isOnStage();
}

/// Walks a visible subtree from the topmost node down, the reverse of drawing order.
template <class Visit>
void topmostFirst(Node& node, const Visit& visit) {
    // Hiding a node silences its whole subtree. The children must be sorted by z-order: with -1, 0
    // and 2 the visit goes 2, 0, the node itself, then -1.
    if (!node.isVisible()) return;
    const auto children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) topmostFirst(**child, visit);
    visit(node);
    for (; child != children.rend(); ++child) topmostFirst(**child, visit);
}

} // namespace

void Input::collect(Node& node, std::vector<Claim>& into) {
    topmostFirst(node, [&into](Node& each) {
        if (!each.agenda_) return;
        const auto& listeners = each.agenda_->touchListeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
            into.push_back({each.liveness(), *listener});
        }
    });
}

void Input::touchBegan(int id, Vec2 location) {
    // The finger is recorded even when nobody claims it or no scene runs, so it counts as down
    // until it ends.
    Finger& finger = fingers_[id] = {{id, location, location, location}, {}};
    std::vector<Claim> present;
    if (Scene* scene = director_.runningScene()) collect(*scene, present);
    for (Claim& claim : present) {
        // Checked at each turn, since an earlier handler may have taken this node off the stage.
        if (!hears(claim.node) || !claim.listener->began) continue;
        bool claimed = false;
        director_.log().guard([&] { claimed = claim.listener->began(finger.touch); });
        if (!claimed) continue;
        finger.claims.push_back(claim);
        if (claim.listener->swallows) break;
    }
    director_.applyChanges();
}

void Input::touchMoved(int id, Vec2 location) {
    follow(id, location, &TouchListener::moved, false);
}

void Input::touchEnded(int id, Vec2 location) {
    follow(id, location, &TouchListener::ended, true);
}

void Input::touchCancelled(int id) {
    const auto finger = fingers_.find(id);
    // A cancel brings no position, so the last known one is used, and `previous` then equals
    // `location`.
    if (finger != fingers_.end()) follow(id, finger->second.touch.location, &TouchListener::cancelled, true);
}

// `handler` picks which of the listener's callbacks to run; `last` marks the events that lift the
// finger.
void Input::follow(int id, Vec2 location, std::function<void(const Touch&)> TouchListener::*handler, bool last) {
    const auto place = fingers_.find(id);
    if (place == fingers_.end()) return;
    Finger& finger = place->second;
    finger.touch.previous = std::exchange(finger.touch.location, location);
    // The claims are copied: a handler may start another touch.
    const std::vector<Claim> claims = finger.claims;
    const Touch touch = finger.touch;
    // The finger goes before the handlers run, so if one of them removes a claiming node,
    // `release` finds no claim here and `cancelled` does not follow `ended`.
    if (last) fingers_.erase(place);
    for (const Claim& claim : claims) {
        const auto& call = (*claim.listener).*handler;
        if (hears(claim.node) && call) director_.log().guard([&] { call(touch); });
    }
    director_.applyChanges();
}

void Input::release(const Node& node) {
    // Claims are taken out first and called afterwards, since a handler may change `fingers_`
    // during the loop. The copies keep the listeners alive, and the fingers stay down for their
    // other claimers.
    std::vector<std::pair<Claim, Touch>> lost;
    for (auto& [id, finger] : fingers_) {
        std::erase_if(finger.claims, [&](const Claim& claim) {
            if (*claim.node != &node) return false;
            lost.emplace_back(claim, finger.touch);
            return true;
        });
    }
    for (const auto& entry : lost) {
        const TouchListener& listener = *entry.first.listener;
        if (listener.cancelled) director_.log().guard([&] { listener.cancelled(entry.second); });
    }
}

// `kind` selects the listener list within a node's agenda. `call` returns true to take the event,
// which ends the offer.
template <class Listeners, class Call>
void Input::offer(Listeners Node::Agenda::*kind, const Call& call) {
    std::vector<std::pair<std::shared_ptr<Node*>, typename Listeners::value_type>> present;
    if (Scene* scene = director_.runningScene()) {
        topmostFirst(*scene, [&present, kind](Node& each) {
            if (!each.agenda_) return;
            const auto& listeners = (*each.agenda_).*kind;
            for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
                present.emplace_back(each.liveness(), *listener);
            }
        });
    }
    for (const auto& entry : present) {
        bool taken = false;
        if (hears(entry.first)) director_.log().guard([&] { taken = call(*entry.second); });
        if (taken) break;
    }
    director_.applyChanges();
}

void Input::keyReleased(Key key) {
    offer(&Node::Agenda::keyListeners, [key](const auto& listener) { return listener(key); });
}

void Input::wheelTurned(Vec2 location, double steps) {
    offer(&Node::Agenda::wheelListeners, [&](const auto& listener) { return listener(location, steps); });
}

} // namespace vz
