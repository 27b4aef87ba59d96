#pragma once

#include "core/Geometry.h"
#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/Color.h"

#include <functional>
#include <memory>
#include <vector>

namespace vz {

// Timed changes of a node. A "to" action goes from wherever the node is when the action begins.
[[nodiscard]] std::unique_ptr<Action> moveTo(double seconds, Vec2 position, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
/// Along the cubic curve from where the node is, drawn towards the two control points, to `end`.
[[nodiscard]] std::unique_ptr<Action> bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end,
                                               Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> scaleTo(double seconds, double scale, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> scaleBy(double seconds, double factor, Easing easing = ease::linear);
/// Degrees clockwise; `rotateTo` turns the shorter way.
[[nodiscard]] std::unique_ptr<Action> rotateTo(double seconds, double degrees, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> rotateBy(double seconds, double degrees, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> fadeTo(double seconds, double opacity, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> fadeIn(double seconds);
[[nodiscard]] std::unique_ptr<Action> fadeOut(double seconds);
[[nodiscard]] std::unique_ptr<Action> tintTo(double seconds, Color3 color, Easing easing = ease::linear);
[[nodiscard]] std::unique_ptr<Action> delay(double seconds);

// Steps that take no time.
[[nodiscard]] std::unique_ptr<Action> call(std::function<void()> handler);
/// Takes the node off the stage; the steps after it in a sequence still run, in the same frame.
[[nodiscard]] std::unique_ptr<Action> removeSelf();
[[nodiscard]] std::unique_ptr<Action> show();
[[nodiscard]] std::unique_ptr<Action> hide();

// Compositions. Time left over by one step passes to the next within the frame.
[[nodiscard]] std::unique_ptr<Action> sequence(std::vector<std::unique_ptr<Action>> steps);
/// All at once; done when the longest is.
[[nodiscard]] std::unique_ptr<Action> spawn(std::vector<std::unique_ptr<Action>> actions);
[[nodiscard]] std::unique_ptr<Action> repeat(int times, std::unique_ptr<Action> action);
/// Until stopped. A round that takes no time runs once a frame.
[[nodiscard]] std::unique_ptr<Action> forever(std::unique_ptr<Action> action);

template <class... Steps>
[[nodiscard]] std::unique_ptr<Action> sequence(std::unique_ptr<Steps>... steps) {
    std::vector<std::unique_ptr<Action>> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return sequence(std::move(list));
}

template <class... Actions>
[[nodiscard]] std::unique_ptr<Action> spawn(std::unique_ptr<Actions>... actions) {
    std::vector<std::unique_ptr<Action>> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return spawn(std::move(list));
}

} // namespace vz
