/*
 * Turns a finger's place along the track into a value, and draws that value back as a bar and a
 * thumb. Touches go through `follow`, which alone calls the change handler; code sets the value
 * silently. Both paths end in `fit`, so the stored value keeps to the ends and the step. The
 * pictures are laid out from it at each draw.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace vz {

Slider::Slider(const WidgetServices& services)
    : track_(add<ImageView>(services)), bar_(add<ImageView>(services)), thumb_(add<ImageView>(services)) {
    thumb_.setAnchor({0.5, 0.5});
    addTouchListener({.began =
                          [this](const Touch& touch) {
                              const Vec2 local = toLocal(touch.location);
                              const bool near = local.x >= 0 && local.x <= contentSize().width && local.y >= -REACH &&
                                                local.y <= contentSize().height + REACH;
                              if (!enabled_ || !near) return false;
                              follow(touch.location);
                              return true;
                          },
                      .moved = [this](const Touch& touch) { follow(touch.location); },
                      .swallows = true});
}

void Slider::setPictures(const std::string& track, const std::string& bar, const std::string& thumb,
                         std::optional<NineSlice::Insets> insets) {
    track_.setPicture(track, insets);
    bar_.setPicture(bar, insets);
    thumb_.setPicture(thumb);
    // Read here, since `visit` later stretches the track and its content size no longer tells the
    // picture's height.
    trackHeight_ = track_.contentSize().height;
    if (contentSize() == Size{}) setContentSize(track_.contentSize());
}

void Slider::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    const Size size = contentSize();
    const double filled = size.width * percent() / 100;
    // The track keeps the height of its picture in the middle of a taller slider, which is so for the finger's sake.
    const double height = trackHeight_ > 0 ? std::min(trackHeight_, size.height) : size.height;
    const Vec2 bottom{0, (size.height - height) / 2};
    track_.setContentSize({size.width, height});
    track_.setPosition(bottom);
    bar_.setContentSize({filled, height});
    bar_.setPosition(bottom);
    bar_.setVisible(filled > 0);
    thumb_.setPosition({filled, size.height / 2});
    Node::visit(list, parentWorld, parentOpacity);
}

void Slider::setRange(double least, double most, double step) {
    least_ = least;
    // Ends given the wrong way round collapse onto `least`: 10 and 5 become 10 and 10.
    // `std::clamp` in `fit` needs them in order.
    most_ = std::max(least, most);
    step_ = std::max(0.0, step);
    setValue(value_);
}

void Slider::setValue(double value) {
    value_ = fit(value);
}

double Slider::percent() const {
    return most_ > least_ ? (value_ - least_) / (most_ - least_) * 100 : 0;
}

double Slider::fit(double value) const {
    // Steps count from the least end, not from 0: with ends 5 and 25 and step 10, 17 gives
    // round(1.2) = 1 and so 15. The clamp comes last, as rounding can pass the most end.
    if (step_ > 0) value = least_ + std::round((value - least_) / step_) * step_;
    return std::clamp(value, least_, most_);
}

void Slider::follow(Vec2 world) {
    const double width = contentSize().width;
    if (width <= 0) return;
    const double share = std::clamp(toLocal(world).x / width, 0.0, 1.0);
    const double value = fit(least_ + share * (most_ - least_));
    // Moves within one step end here, so the handler hears only of a new value.
    if (value == value_) return;
    value_ = value;
    if (onChange_) onChange_(value_);
}

} // namespace vz
