#pragma once

#include "core/Geometry.h"
#include "engine/input/Touch.h"

#include <functional>
#include <memory>
#include <optional>

namespace vz {

class Node;

/// How a node that is tapped decides what counts as a press.
struct PressRules {
    /// A finger that strays further than this from where it came down cancels the press for the rest of the touch.
    /// Without a limit, leaving the node cancels it and coming back arms it again.
    std::optional<double> moveLimit;
    /// A touch that comes down outside this rectangle of the scene is refused. Clipping panels above the node,
    /// such as a list's view, refuse what they hide without it.
    std::optional<Rect> clip;
    /// A press that is taken keeps the touch from the nodes beneath.
    bool swallows = true;
};

struct PressHandlers {
    /// Whether the node takes touches at all; a disabled button does not.
    std::function<bool()> enabled;
    /// The press is shown, or no longer: a button changes its look.
    std::function<void(bool pressed)> pressChanged;
    /// The finger lifted while the press held.
    std::function<void()> clicked;
};

/// One touch at a time on one node, from the finger coming down on it to lifting. Hidden nodes hear nothing, since
/// the touch path skips them and all below them.
class Press {
public:
    Press(Node& node, PressRules rules, PressHandlers handlers)
        : node_(node), rules_(rules), handlers_(std::move(handlers)) {}

    /// Makes a node react to taps with a listener of its own, which ends with it.
    static void attach(Node& node, PressRules rules, PressHandlers handlers);

    /// A touch listener that drives this press; the press must outlive it, as a member of the node does.
    /// Whether it swallows is fixed here.
    [[nodiscard]] TouchListener listener();

    [[nodiscard]] PressRules& rules() { return rules_; }
    [[nodiscard]] PressHandlers& handlers() { return handlers_; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended();
    void cancelled();
    void show(bool pressed);

    Node& node_;
    PressRules rules_;
    PressHandlers handlers_;
    std::optional<int> finger_;
    bool pressed_ = false;
    /// Set once the finger strayed past the move limit: nothing comes of this touch.
    bool spoilt_ = false;
};

} // namespace vz
