#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"

namespace vz {

/// An action that takes a set time and shows, at each step, how far it has come.
class Tween : public Action {
public:
    explicit Tween(double seconds, Easing easing = ease::linear) : duration_(seconds), easing_(easing) {}

    void start(Node& target) final;
    [[nodiscard]] std::optional<double> step(double seconds) final;

    [[nodiscard]] double duration() const { return duration_; }

protected:
    /// Takes the starting values from the node.
    virtual void begin(Node& /*target*/) {}
    /// Shows the action `progress` of its way: 0 at the start, 1 at the end, eased.
    virtual void show(Node& target, double progress) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    Easing easing_;
};

} // namespace vz
