/*
 * Shows one picture chosen from the button's state with an optional title above it, and passes
 * presses on to the handlers. Each setter and each press change stores its state and calls show(),
 * which works out picture, tint and title look afresh from all of it. Sizes are instead settled in
 * visit(), just before drawing.
 */
#include "engine/ui/Button.h"

#include <limits>

namespace vz {
namespace {

// The lowest possible order, so the face is drawn beneath the title and any other child.
constexpr int BEHIND = std::numeric_limits<int>::min();
constexpr Color3 GREYED{150, 150, 150};

} // namespace

Button::Button(const WidgetServices& services)
    : services_(services), face_(addChild(std::make_unique<ImageView>(services), BEHIND)),
      press_(*this, {},
             {.enabled = [this] { return enabled_; },
              .pressChanged =
                  [this](bool pressed) {
                      // The picture changes before the handler runs, so a look that the handler
                      // applies comes on top of it.
                      show();
                      if (onPressChanged_) onPressChanged_(pressed);
                  },
              .clicked =
                  [this] {
                      if (onClick_) onClick_();
                  }}) {
    addTouchListener(press_.listener());
}

void Button::setPictures(std::string normal, std::string pressed, std::string disabled,
                         std::optional<NineSlice::Insets> insets) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    disabled_ = std::move(disabled);
    insets_ = insets;
    show();
    // Only a button without a size takes the picture's; one sized earlier keeps its own and
    // stretches the picture.
    if (contentSize() == Size{}) setContentSize(face_.contentSize());
}

void Button::setTitle(std::string title, const FontSpec& font) {
    if (title_) title_->removeFromParent();
    title_ = &add<TextBox>(services_.fonts, font, std::move(title));
    title_->setAnchor({0.5, 0.5});
    // The untinted colour is kept because show() multiplies it by the tint each time; starting
    // from the title's current colour would darken it further with every call.
    titleColor_ = font.color;
    show();
}

void Button::setTitle(std::string title) {
    // Without a title there is no font to use, so the text is dropped.
    if (title_) title_->setText(std::move(title));
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    show();
}

void Button::setGreyed(bool greyed) {
    greyed_ = greyed;
    show();
}

void Button::setColor(Color3 color) {
    // Must come before show(), which reads the tint back through color().
    Node::setColor(color);
    show();
}

void Button::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    const Size size = contentSize();
    if (face_.contentSize() != size) face_.setContentSize(size);
    if (title_) {
        title_->setPosition(size.center());
        // The title is centred, so this leaves 8 on either side: a button 100 wide gives its text
        // 84.
        title_->setBoxWidth(size.width - 16);
    }
    Node::visit(list, parentWorld, parentOpacity);
}

void Button::show() {
    // Disabled wins over pressed, and a state with an empty name falls through to the next.
    const std::string& wanted = !enabled_ && !disabled_.empty()           ? disabled_
                                : press_.isPressed() && !pressed_.empty() ? pressed_
                                                                          : normal_;
    if (wanted != face_.picture()) face_.setPicture(wanted, insets_);
    const bool greyed = isGreyed();
    const Color3 tint = color();
    const auto times = [](Color3 a, Color3 b) {
        // 255 leaves a channel as it is, and 200 times 150 gives 117. The product is formed as an
        // int, so it does not overflow.
        const auto channel = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
        return Color3{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
    };
    // The grey multiplies the picture only; the title keeps its tinted colour and fades instead.
    face_.setColor(greyed ? times(tint, GREYED) : tint);
    if (title_) {
        title_->setColor(times(titleColor_, tint));
        title_->setOpacity(greyed ? 0.6 : 1);
    }
}

} // namespace vz
