/*
 * Builds the tweens that change a node's position, scale, rotation, opacity or colour, plus a
 * plain wait. `Tween` drives them: `begin` reads the start from the node when the action starts,
 * not when it is built, and `show` then writes the value for each eased progress. The single
 * properties share `Towards`, which takes a getter and a setter as template arguments, and its
 * subclasses change only how the end is worked out. Since `show` computes from the stored start, a
 * change made to the same property meanwhile is overwritten, not added to.
 */
#include "engine/action/Actions.h"
#include "engine/action/Tween.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace vz {

namespace {

/// A tween of one property, between a start taken from the node and an end, by linear interpolation.
template <class Value, auto get, auto set>
class Towards : public Tween {
public:
    /// With `relative`, `value` is added to the start instead of being the end.
    Towards(double seconds, Value value, bool relative, Easing easing)
        : Tween(seconds, easing), value_(value), relative_(relative) {}

protected:
    void begin(Node& target) override {
        from_ = get(target);
        // Worked out anew at each start while `value_` stays as it was, so a relative 10 from 0
        // ends at 10, and started again from there ends at 20.
        to_ = relative_ ? from_ + value_ : value_;
    }
    // An overshooting easing carries the value past its end: on the way from 0 to 100, a progress
    // of 1.1 sets 110.
    void show(Node& target, double progress) override { set(target, from_ + (to_ - from_) * progress); }

    // Both ends are open to subclasses, whose `begin` may replace them, and hold nothing useful
    // until `begin` has run.
    Value from_{};
    Value to_{};

private:
    Value value_;
    bool relative_;
};

Vec2 positionOf(const Node& node) {
    return node.position();
}
void place(Node& node, Vec2 position) {
    node.setPosition(position);
}
Vec2 scaleOf(const Node& node) {
    return {node.scaleX(), node.scaleY()};
}
void scale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}
double rotationOf(const Node& node) {
    return node.rotation();
}
void turn(Node& node, double degrees) {
    node.setRotation(degrees);
}
double opacityOf(const Node& node) {
    return node.opacity();
}
void fade(Node& node, double opacity) {
    node.setOpacity(opacity);
}

using Move = Towards<Vec2, positionOf, place>;
using Scale = Towards<Vec2, scaleOf, scale>;
using Rotate = Towards<double, rotationOf, turn>;
using Fade = Towards<double, opacityOf, fade>;

// Multiplies where `Towards` would add: a scale of 2 with a factor of 1.5 ends at 3. The base's
// value stays empty because the `begin` here works from `factor_` instead.
class ScaleBy : public Scale {
public:
    ScaleBy(double seconds, double factor, Easing easing) : Scale(seconds, {}, true, easing), factor_(factor) {}

protected:
    void begin(Node& target) override {
        from_ = scaleOf(target);
        to_ = from_ * factor_;
    }

private:
    double factor_;
};

class RotateTo : public Rotate {
public:
    using Rotate::Rotate;

protected:
    void begin(Node& target) override {
        // The base sets both ends first. From 350 to 10 the difference of -340 then becomes 20, so
        // the node turns on to 370 instead of back through 340 degrees; the final rotation may
        // thus differ from the one asked for by full circles.
        Rotate::begin(target);
        // The shorter way round: the turn lies within half a circle either side.
        to_ = from_ + std::remainder(to_ - from_, 360.0);
    }
};

// Moves along a cubic curve that begins wherever the node stands at the start. The control points
// and the end are absolute positions, not offsets from there.
class Bezier : public Tween {
public:
    Bezier(double seconds, Vec2 control1, Vec2 control2, Vec2 end, Easing easing)
        : Tween(seconds, easing), control1_(control1), control2_(control2), end_(end) {}

protected:
    void begin(Node& target) override { start_ = target.position(); }
    void show(Node& target, double t) override {
        const double u = 1 - t;
        // The four weights add up to 1 at any `t`; halfway they are 1/8, 3/8, 3/8 and 1/8. At 0
        // only the start counts, and at 1 only the end.
        target.setPosition(start_ * (u * u * u) + control1_ * (3 * u * u * t) + control2_ * (3 * u * t * t) +
                           end_ * (t * t * t));
    }

private:
    Vec2 start_;
    Vec2 control1_;
    Vec2 control2_;
    Vec2 end_;
};

class Tint : public Tween {
public:
    Tint(double seconds, Color3 color, Easing easing) : Tween(seconds, easing), to_(color) {}

protected:
    void begin(Node& target) override { from_ = target.color(); }
    void show(Node& target, double progress) override {
        const auto mix = [progress](std::uint8_t from, std::uint8_t to) {
            // The bytes are widened to int before the subtraction, so a falling channel works too.
            // Clamping has to come before the narrowing: from 0 to 200, a progress of 1.4 gives
            // 280, which would wrap to 24 in a byte.
            return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
        };
        target.setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3 from_;
    Color3 to_;
};

// Only the clock in `Tween` matters here, so time beyond the end of the wait is handed on as with
// other tweens.
class Delay : public Tween {
public:
    using Tween::Tween;

protected:
    void show(Node&, double) override {}
};

} // namespace

std::unique_ptr<Action> moveTo(double seconds, Vec2 position, Easing easing) {
    return std::make_unique<Move>(seconds, position, false, easing);
}

std::unique_ptr<Action> moveBy(double seconds, Vec2 offset, Easing easing) {
    return std::make_unique<Move>(seconds, offset, true, easing);
}

std::unique_ptr<Action> bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end, Easing easing) {
    return std::make_unique<Bezier>(seconds, control1, control2, end, easing);
}

std::unique_ptr<Action> scaleTo(double seconds, double scale, Easing easing) {
    return scaleTo(seconds, Vec2{scale, scale}, easing);
}

std::unique_ptr<Action> scaleTo(double seconds, Vec2 scale, Easing easing) {
    return std::make_unique<Scale>(seconds, scale, false, easing);
}

std::unique_ptr<Action> scaleBy(double seconds, double factor, Easing easing) {
    return std::make_unique<ScaleBy>(seconds, factor, easing);
}

std::unique_ptr<Action> rotateTo(double seconds, double degrees, Easing easing) {
    return std::make_unique<RotateTo>(seconds, degrees, false, easing);
}

std::unique_ptr<Action> rotateBy(double seconds, double degrees, Easing easing) {
    return std::make_unique<Rotate>(seconds, degrees, true, easing);
}

std::unique_ptr<Action> fadeTo(double seconds, double opacity, Easing easing) {
    return std::make_unique<Fade>(seconds, opacity, false, easing);
}

// Fades from the opacity that the node has at the start and does not set it to 0 first, so a node
// already at 1 shows no change.
std::unique_ptr<Action> fadeIn(double seconds) {
    return fadeTo(seconds, 1);
}

// Ends at opacity 0 but neither hides the node nor removes it from its parent.
std::unique_ptr<Action> fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

std::unique_ptr<Action> tintTo(double seconds, Color3 color, Easing easing) {
    return std::make_unique<Tint>(seconds, color, easing);
}

std::unique_ptr<Action> delay(double seconds) {
    return std::make_unique<Delay>(seconds);
}

} // namespace vz
