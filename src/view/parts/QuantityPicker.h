#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vz {

class Audio;
class LayoutRoot;
class Slider;
class TextField;

/// How many of something to take, from a least (1 unless told) to a most: a minus and a plus button, a slider and a
/// box that the player types in, kept in step. Its widgets come from the layout piece "layout/part/quantity",
/// included in a sheet or in a row of a list.
class QuantityPicker {
public:
    using Changed = std::function<void(std::int64_t amount)>;

    struct Options {
        std::int64_t least = 1;
        /// What is typed counts once the player presses Return, and the buttons step from the number in the box.
        /// Otherwise each keystroke counts.
        bool typedOnReturn = false;
        /// The visible part of the list that holds the picker, in scene points: the buttons hear touches in it only.
        std::optional<Rect> clip;
    };

    /// `path` names the included piece in `root`. The handler runs after each change that the player makes.
    QuantityPicker(const LayoutRoot& root, std::string_view path, Audio& audio, Changed changed);
    QuantityPicker(const LayoutRoot& root, std::string_view path, Audio& audio, Changed changed, Options options);

    /// Sets the range's top and clamps the amount into it; nothing is reported.
    void setMost(std::int64_t most);
    /// Clamps the amount into the range and shows it on the slider and in the box; nothing is reported.
    void setAmount(std::int64_t amount);
    /// Runs a player's choice: clamped, shown and reported.
    void choose(std::optional<std::int64_t> amount);
    [[nodiscard]] std::int64_t amount() const { return amount_; }
    [[nodiscard]] std::int64_t most() const { return most_; }

    /// The whole amount that a typed text spells, its fraction dropped and held within the 64-bit range; nothing
    /// for an empty or lettered text.
    [[nodiscard]] static std::optional<std::int64_t> parse(std::string_view text);
    /// The amount within 1 and `most`, 1 when there is none.
    [[nodiscard]] static std::int64_t clamp(std::optional<std::int64_t> amount, std::int64_t most);

private:
    /// The amount that the buttons step from.
    [[nodiscard]] std::int64_t current() const;
    [[nodiscard]] std::int64_t held(std::optional<std::int64_t> amount) const;

    Slider& slider_;
    TextField& box_;
    Changed changed_;
    Options options_;
    std::int64_t most_ = 1;
    std::int64_t amount_ = 1;
    /// Set while the picker writes the box itself, so that the write is not taken for typing.
    bool showing_ = false;
};

} // namespace vz
