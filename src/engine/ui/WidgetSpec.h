#pragma once

#include "core/Geometry.h"
#include "engine/base/Color.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vz {

/// A length along a side of the parent: a share of it plus points. A layout writes 24, "50%" or "100%-60".
struct Length {
    double share = 0;
    double points = 0;

    [[nodiscard]] constexpr double of(double whole) const { return whole * share + points; }
    constexpr bool operator==(const Length&) const = default;
};

/// Either a text of its own or the id of one in the text table.
struct TextSource {
    std::string text;
    std::optional<int> id;

    constexpr bool operator==(const TextSource&) const = default;
};

struct FontSpec {
    /// A font file, as the theme names it.
    std::string file;
    double size = 22;
    Color3 color = WHITE;
    std::optional<Color3> outline;
    double outlineWidth = 2;

    constexpr bool operator==(const FontSpec&) const = default;
};

enum class Direction : std::uint8_t { vertical, horizontal, both };

/// One widget as its layout file describes it, with its style and includes applied. The loader checks every value
/// once; widgets take what is set and keep their defaults for the rest.
struct WidgetSpec {
    std::string kind = "Node";
    std::string name;

    std::array<Length, 2> position{};
    std::optional<std::array<Length, 2>> size;
    std::optional<Vec2> anchor;
    double scale = 1;
    double rotation = 0;
    int z = 0;
    bool visible = true;
    double opacity = 1;
    std::optional<Color3> color;

    std::optional<TextSource> text;
    FontSpec font;
    Align align = Align::center;
    /// Text that keeps to the width of the widget, wrapping onto further lines.
    bool wrap = false;

    /// The picture, or for a button the normal one. Stretched as a nine-slice when `slices` is set.
    std::string picture;
    std::string pressedPicture;
    std::string disabledPicture;
    /// Left, right, top and bottom insets of a nine-slice, in the picture's pixels.
    std::optional<std::array<double, 4>> slices;
    bool enabled = true;

    /// Progress bars and sliders: the filled bar, the track under it and the thumb.
    std::string barPicture;
    std::string thumbPicture;
    double percent = 0;

    /// Containers: a plain fill under the children, and whether they are clipped to the widget's rectangle.
    std::optional<Color3> fill;
    double fillOpacity = 1;
    bool clip = false;

    /// Scrolling widgets.
    Direction direction = Direction::vertical;
    bool bounce = true;
    std::optional<Size> innerSize;
    double gap = 0;
    double leastZoom = 1;
    double mostZoom = 1;

    /// Text fields.
    std::optional<TextSource> placeholder;
    std::size_t maxLength = 0;
    bool numeric = false;

    std::vector<WidgetSpec> children;
};

} // namespace vz
