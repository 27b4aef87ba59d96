/*
 * Keeps one whole amount in step across a slider, a text box and two step buttons. Input from any
 * of them ends in choose, which clamps through held, redraws through setAmount and then reports;
 * setMost and setAmount, called by the owner, redraw in silence. The slider works in percent of
 * the current top, so a new top moves it even when the amount stays. The widget handlers capture
 * this, so the picker must stay at its address for as long as they can run.
 */
#include "view/parts/QuantityPicker.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace vz {

QuantityPicker::QuantityPicker(const LayoutRoot& root, std::string_view path, Audio& audio, Changed changed)
    : QuantityPicker(root, path, audio, std::move(changed), Options{}) {}

QuantityPicker::QuantityPicker(const LayoutRoot& root, std::string_view path, Audio& audio, Changed changed,
                               Options options)
    : slider_(root.widget<Slider>(fmt::format("{}/slider_useMore", path))),
      box_(root.widget<TextField>(fmt::format("{}/txt_amount", path))), changed_(std::move(changed)), options_(options),
      most_(std::max<std::int64_t>(options.least, 1)), amount_(options.least) {
    // The helper borrows the constructor's locals, but the click handler outlives them and so
    // copies step. The press scale is relative to the button's own: one laid out at 0.5 is pressed
    // at 0.55.
    const auto button = [&](std::string_view name, std::int64_t step) {
        auto& pressed = root.widget<Button>(fmt::format("{}/{}", path, name));
        const ClickRules rules{.pressScale = pressed.scaleX() * 1.1, .pressColor = PRESS_COLOR, .clip = options.clip};
        addClickListener(
            pressed, [this, step] { choose(current() + step); }, audio, rules);
    };
    button("btn_jian", -1);
    button("btn_jia", 1);
    slider_.setRange(0, 100);
    slider_.onChange([this](double percent) {
        // Rounds down: with a top of 7, 50 percent is 3.5 and gives 3. At 0 percent the result is
        // 0, which held raises to the least.
        choose(static_cast<std::int64_t>(std::floor(percent * static_cast<double>(most_) / 100)));
    });
    box_.setMaxLength(20);
    if (options_.typedOnReturn) {
        box_.onReturn([this] { choose(parse(box_.text())); });
    } else {
        box_.onChange([this] {
            if (!showing_) choose(parse(box_.text()));
        });
    }
    setAmount(amount_);
}

void QuantityPicker::setMost(std::int64_t most) {
    // The top never falls below the least or 1, so held clamps between ordered bounds and
    // setAmount never divides by zero.
    most_ = std::max({std::int64_t{1}, options_.least, most});
    setAmount(amount_);
}

void QuantityPicker::setAmount(std::int64_t amount) {
    amount_ = held(amount);
    slider_.setValue(static_cast<double>(amount_) * 100 / static_cast<double>(most_));
    showing_ = true;
    box_.setText(std::to_string(amount_));
    showing_ = false;
}

void QuantityPicker::choose(std::optional<std::int64_t> amount) {
    setAmount(held(amount));
    if (changed_) changed_(amount_);
}

// In Return mode the box may hold a number not yet taken over: with amount_ at 5 and 8 typed, the
// plus button gives 9.
std::int64_t QuantityPicker::current() const {
    if (!options_.typedOnReturn) return amount_;
    return held(parse(box_.text()));
}

std::int64_t QuantityPicker::held(std::optional<std::int64_t> amount) const {
    return std::clamp<std::int64_t>(amount.value_or(options_.least), options_.least, most_);
}

// Takes outer spaces, one sign and one decimal point: " -12.9 " gives -12 and ".5" gives 0, while
// "." and "1.2.3" give nothing.
std::optional<std::int64_t> QuantityPicker::parse(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char c : whole) {
        const int digit = c - '0';
        // Tested before multiplying, as signed overflow is undefined. Too long a number stops at
        // the top of the range, or at its negative, which unlike the lowest 64-bit value can be
        // negated again.
        if (value > (top - digit) / 10) return negative ? -top : top;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Unlike held, this ignores the options' least; a top below 1 counts as 1, so 5 within 0 gives 1.
std::int64_t QuantityPicker::clamp(std::optional<std::int64_t> amount, std::int64_t most) {
    return std::clamp<std::int64_t>(amount.value_or(1), 1, std::max<std::int64_t>(1, most));
}

} // namespace vz
