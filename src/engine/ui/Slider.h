#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace vz {

/// A value between two ends, which a finger sets by dragging along the track. The thumb stands at the value.
class Slider : public Node {
public:
    Slider();

    /// The ends, and the step the value keeps to; 0 for none. By default 0 to 100 without steps.
    void setRange(double least, double most, double step = 0);
    [[nodiscard]] double least() const { return least_; }
    [[nodiscard]] double most() const { return most_; }

    /// Kept within the ends and to the step. Setting it from code does not call the handler.
    void setValue(double value);
    [[nodiscard]] double value() const { return value_; }
    /// From 0 at the least end to 100 at the most.
    [[nodiscard]] double percent() const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    /// Called when the finger changes the value.
    void onChange(std::function<void(double value)> handler) { onChange_ = std::move(handler); }

    /// Points above and below the track that still take a finger, so that a thin slider is easy to catch.
    static constexpr double REACH = 24;

private:
    [[nodiscard]] double fit(double value) const;
    void follow(Vec2 world);

    double least_ = 0;
    double most_ = 100;
    double step_ = 0;
    double value_ = 0;
    bool enabled_ = true;
    std::function<void(double)> onChange_;
};

} // namespace vz
