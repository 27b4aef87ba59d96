#pragma once

namespace vz {

/// Maps the share of an action's time that has passed to the share of its way, 0 to 0 and 1 to 1.
/// In between, back and elastic easings overshoot.
using Easing = double (*)(double);

namespace ease {

[[nodiscard]] double linear(double t);
[[nodiscard]] double sineIn(double t);
[[nodiscard]] double sineOut(double t);
[[nodiscard]] double sineInOut(double t);
[[nodiscard]] double quadIn(double t);
[[nodiscard]] double quadOut(double t);
[[nodiscard]] double quadInOut(double t);
[[nodiscard]] double cubicIn(double t);
[[nodiscard]] double cubicOut(double t);
[[nodiscard]] double cubicInOut(double t);
/// Draws back a little before it goes.
[[nodiscard]] double backIn(double t);
/// Overshoots a little and comes back.
[[nodiscard]] double backOut(double t);
[[nodiscard]] double elasticIn(double t);
[[nodiscard]] double elasticOut(double t);
/// Lands and bounces three times, lower each time.
[[nodiscard]] double bounceOut(double t);

} // namespace ease
} // namespace vz
