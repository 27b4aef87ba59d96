/*
 * Turns progress from 0 to 1 into eased progress with the same two ends. Most "out" curves are
 * their "in" curve turned about the middle, 1 - in(1 - t), and the in-out ones join two half-size
 * copies through `inOut`, so a change to an "in" curve carries over to its relatives.
 */
#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace vz::ease {

namespace {

constexpr double BACK = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

/// The in-out easing made of an in easing: its first half, and its mirror image for the second.
template <Easing in>
double inOut(double t) {
    // For `quadIn` at 0.75 the second half gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double sineInOut(double t) {
    return inOut<sineIn>(t);
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return 1 - quadIn(1 - t);
}

double quadInOut(double t) {
    return inOut<quadIn>(t);
}

double cubicIn(double t) {
    return t * t * t;
}

double cubicOut(double t) {
    return 1 - cubicIn(1 - t);
}

double cubicInOut(double t) {
    return inOut<cubicIn>(t);
}

double backIn(double t) {
    // Dips below zero before it rises: about -0.088 at 0.5. Callers must accept values outside 0
    // to 1.
    return t * t * ((BACK + 1) * t - BACK);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

double elasticIn(double t) {
    // The ends are returned as they are, since the formula gives about -0.0005 at 0.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - ELASTIC_PERIOD / 4) * 2 * std::numbers::pi / ELASTIC_PERIOD);
}

double elasticOut(double t) {
    return 1 - elasticIn(1 - t);
}

double bounceOut(double t) {
    // Four parabolas, each touching 1 where the one before leaves it.
    constexpr double steep = 7.5625;
    const auto arc = [&](double middle, double low) { return steep * (t - middle) * (t - middle) + low; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25 / 2.75, 0.9375);
    return arc(2.625 / 2.75, 0.984375);
}

} // namespace vz::ease
