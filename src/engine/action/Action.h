#pragma once

#include <optional>

namespace vz {

class Node;

/// Something that happens to a node over time. The node owns its actions: they pause while it is off stage and
/// end when it is freed. A subclass implements `step`; one that keeps starting values overrides `start` as well.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    /// Binds the action to its node, before the first step and again each time a repeat begins it anew.
    virtual void start(Node& target) { target_ = &target; }

    /// Moves on by `seconds`. Returns the seconds left over once the action is done, nothing while it goes on.
    [[nodiscard]] virtual std::optional<double> step(double seconds) = 0;

protected:
    [[nodiscard]] Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
};

} // namespace vz
