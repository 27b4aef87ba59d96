/*
 * Turns one finger's touch into a press and, when it lifts, a click. A finger is claimed in began,
 * moved updates or spoils the press, and ended or cancelled frees the finger for the next touch.
 * The pressed state changes only in show, so pressChanged hears real changes and no repeats.
 */
#include "engine/ui/Press.h"

#include "engine/ui/Panel.h"

namespace vz {

void Press::attach(Node& node, PressRules rules, PressHandlers handlers) {
    // The listener keeps the press alive, and the node keeps the listener: both end with the node.
    auto press = std::make_shared<Press>(node, rules, std::move(handlers));
    node.addTouchListener({.began = [press](const Touch& touch) { return press->began(touch); },
                           .moved = [press](const Touch& touch) { press->moved(touch); },
                           .ended = [press](const Touch&) { press->ended(); },
                           .cancelled = [press](const Touch&) { press->cancelled(); },
                           .swallows = press->rules_.swallows});
}

TouchListener Press::listener() {
    return {.began = [this](const Touch& touch) { return began(touch); },
            .moved = [this](const Touch& touch) { moved(touch); },
            .ended = [this](const Touch&) { ended(); },
            .cancelled = [this](const Touch&) { cancelled(); },
            .swallows = rules_.swallows};
}

bool Press::began(const Touch& touch) {
    // Another finger is refused while the first is held, even once that press is spoilt. Without
    // an enabled handler the node counts as enabled.
    if (finger_ || (handlers_.enabled && !handlers_.enabled())) return false;
    if (rules_.clip && !rules_.clip->contains(touch.location)) return false;
    if (!node_.hits(touch.location) || Panel::isClippedAway(node_, touch.location)) return false;
    finger_ = touch.id;
    spoilt_ = false;
    show(true);
    return true;
}

void Press::moved(const Touch& touch) {
    if (touch.id != finger_ || spoilt_) return;
    if (rules_.moveLimit) {
        // With a limit of 10, a finger exactly 10 points from its start still presses; at 10.1 the
        // press is spoilt.
        if ((touch.location - touch.start).length() <= *rules_.moveLimit) return;
        spoilt_ = true;
        show(false);
    } else {
        show(node_.hits(touch.location));
    }
}

void Press::ended() {
    // Read before cancelled clears it. By the time clicked runs, the finger is free and
    // pressChanged(false) has been called.
    const bool clicks = pressed_;
    cancelled();
    if (clicks && handlers_.clicked) handlers_.clicked();
}

void Press::cancelled() {
    finger_.reset();
    show(false);
}

void Press::show(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (handlers_.pressChanged) handlers_.pressChanged(pressed);
}

} // namespace vz
