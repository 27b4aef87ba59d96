/*
 * Converts the JSON values of layout and theme files into the typed members of a `WidgetSpec`.
 * `readTheme` fills the colour and font maps, so it has to run before `apply` can resolve a name
 * from the theme. `apply` looks a key up in one table and runs the small converter listed there.
 * The converters check type and range first and throw a `LayoutFault` that says only what the
 * value must be; `apply` then puts the key in front of that message.
 */
#include "engine/ui/LayoutValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include <fmt/core.h>

namespace vz {
namespace {

using Json = nlohmann::json;

// The names are compared letter for letter, so "button" is not a known kind.
constexpr std::array KINDS = {"Node",   "Panel",      "Button",   "Text",     "Image",    "ProgressBar",
                              "Slider", "ScrollView", "ListView", "PageView", "TextField"};

// Whole numbers and fractions both pass. The type is checked before `get`, as in the other
// converters, because the JSON library's own exception is not a `LayoutFault` and would slip past
// the handlers that catch one.
double number(const Json& value) {
    if (!value.is_number()) throw LayoutFault("must be a number");
    return value.get<double>();
}

bool boolean(const Json& value) {
    if (!value.is_boolean()) throw LayoutFault("must be true or false");
    return value.get<bool>();
}

std::string text(const Json& value) {
    if (!value.is_string()) throw LayoutFault("must be a text");
    return value.get<std::string>();
}

// Gives nothing unless the whole text is one number, so "12px" is refused rather than read as 12.
std::optional<double> parseNumber(std::string_view text) {
    double result = 0;
    // `from_chars` takes a leading minus but no plus, so the plus of "+12" is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

/// 24, "24", "50%", "100%-60" or "50%+12".
Length length(const Json& value) {
    if (value.is_number()) return {0, value.get<double>()};
    if (!value.is_string()) throw LayoutFault("must be a number of points or a percentage");
    const std::string written = value.get<std::string>();
    const std::string_view whole = written;
    const std::size_t percent = whole.find('%');
    // Without a percent sign the text is plain points: "24" gives a share of 0 and 24 points, the
    // same as the number 24.
    if (percent == std::string_view::npos) {
        if (const auto points = parseNumber(whole)) return {0, *points};
    } else {
        const auto share = parseNumber(whole.substr(0, percent));
        const std::string_view rest = whole.substr(percent + 1);
        const auto points = rest.empty() ? std::optional<double>(0) : parseNumber(rest);
        // What follows the percent sign must carry its own sign, so "50%12" is refused. "100%-60"
        // splits into "100" and "-60" and gives a share of 1 and -60 points; "50%" alone gives 0.5
        // and 0 points.
        if (share && points && (rest.empty() || rest.front() == '+' || rest.front() == '-'))
            return {*share / 100, *points};
    }
    throw LayoutFault("\"" + written + "\" is not a length");
}

// The count must match exactly, since neither missing nor surplus entries are tolerated. One entry
// of the wrong type fails the whole list.
template <std::size_t count>
std::array<double, count> numbers(const Json& value) {
    if (!value.is_array() || value.size() != count) throw LayoutFault(fmt::format("must be a list of {}", count));
    std::array<double, count> result{};
    for (std::size_t index = 0; index < count; ++index) result[index] = number(value[index]);
    return result;
}

std::array<Length, 2> lengths(const Json& value) {
    if (!value.is_array() || value.size() != 2) throw LayoutFault("must be a list of two lengths");
    return {length(value[0]), length(value[1])};
}

// A whole number fills the second member and leaves the text empty; anything else must be a
// string. A fraction such as 12.5 therefore fails with "must be a text".
TextSource textSource(const Json& value) {
    if (value.is_number_integer()) return {{}, value.get<int>()};
    return {text(value), std::nullopt};
}

// The place of the name in the list becomes the enum value, so "right" in `ALIGNS` gives 2. The
// lists must keep the order of their enums, counted from 0; a new enumerator needs its name at the
// same place.
template <class Choice, std::size_t count>
Choice choice(const Json& value, const std::array<std::string_view, count>& names) {
    const std::string chosen = text(value);
    const auto found = std::find(names.begin(), names.end(), chosen);
    if (found == names.end()) throw LayoutFault("\"" + chosen + "\" is not one of the choices");
    return static_cast<Choice>(found - names.begin());
}

constexpr std::array<std::string_view, 3> ALIGNS{"left", "center", "right"};
constexpr std::array<std::string_view, 3> DIRECTIONS{"vertical", "horizontal", "both"};

Vec2 vec2(const Json& value) {
    const auto [x, y] = numbers<2>(value);
    return {x, y};
}

// Zero is allowed in either direction. Unlike `lengths`, this takes plain numbers only, no
// percentages.
Size size(const Json& value) {
    const auto [width, height] = numbers<2>(value);
    if (width < 0 || height < 0) throw LayoutFault("must not be negative");
    return {width, height};
}

// Equal limits such as [1, 1] pass, while [2, 1] is refused. Checking `least` against 0 is enough
// for both, because `most` may not be smaller.
std::pair<double, double> zoom(const Json& value) {
    const auto [least, most] = numbers<2>(value);
    if (least <= 0 || most < least) throw LayoutFault("must be [least, most], both above 0");
    return {least, most};
}

double percent(const Json& value) {
    const double result = number(value);
    if (result < 0 || result > 100) throw LayoutFault("must lie between 0 and 100");
    return result;
}

// The JSON parser stores a whole number without a minus sign as unsigned, so 5 passes while -1 and
// 5.0 are refused.
std::size_t count(const Json& value) {
    if (!value.is_number_unsigned()) throw LayoutFault("must be a whole number, not below 0");
    return value.get<std::size_t>();
}

double fraction(const Json& value) {
    const double result = number(value);
    if (result < 0 || result > 1) throw LayoutFault("must lie between 0 and 1");
    return result;
}

} // namespace

// An empty side adds no slash: "Top" and "Ok" give "Top/Ok", while "Top" and an empty name give
// "Top".
std::string joinPath(const std::string& parent, const std::string& name) {
    return name.empty() || parent.empty() ? parent + name : fmt::format("{}/{}", parent, name);
}

bool isKnownKind(std::string_view kind) {
    return std::find(KINDS.begin(), KINDS.end(), kind) != KINDS.end();
}

// Either section may be absent and then counts as empty. Names already known are overwritten, so a
// second theme adds to the first instead of replacing it.
void LayoutValues::readTheme(const Json& theme) {
    // Both sections are kept in named locals because `items()` only refers to its object, which
    // has to live as long as the loop.
    const Json colors = theme.value("colors", Json::object());
    const Json fonts = theme.value("fonts", Json::object());
    for (const auto& [name, value] : colors.items()) {
        // The value goes through `color`, which also searches the colours read so far, so a theme
        // colour may be given by the name of another. The JSON object hands out its keys in sorted
        // order, so within one theme only a name that sorts earlier can be found.
        const Color3 parsed = color(value);
        colors_.insert_or_assign(name, parsed);
    }
    for (const auto& [name, value] : fonts.items()) fonts_[name] = text(value);
}

Color3 LayoutValues::color(const Json& value) const {
    const std::string written = text(value);
    // Theme names come first, so a theme entry that is itself written like "#ff0000" would win
    // over the literal colour.
    if (const auto named = colors_.find(written); named != colors_.end()) return named->second;
    unsigned packed = 0;
    const char* digits = written.data() + 1;
    const auto [end, error] = std::from_chars(digits, written.data() + written.size(), packed, 16);
    // The length, the leading # and the end of parsing are checked together, so short forms such
    // as "#fff" and stray letters as in "#12345g" are refused.
    if (written.size() != 7 || written.front() != '#' || error != std::errc() || end != written.data() + 7)
        throw LayoutFault("\"" + written + "\" is neither a colour of the theme nor #rrggbb");
    // Red sits in the highest of the three bytes: "#ff8000" is packed as 0xff8000 and comes apart
    // into 255, 128 and 0.
    return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8 & 0xFF),
            static_cast<std::uint8_t>(packed & 0xFF)};
}

// Only names from the theme are accepted. There is no fallback to a literal value as there is for
// colours, so a font file written straight into a layout is a fault.
std::string LayoutValues::font(const Json& value) const {
    const std::string name = text(value);
    const auto found = fonts_.find(name);
    if (found == fonts_.end()) throw LayoutFault("no font \"" + name + "\" in the theme");
    return found->second;
}

void LayoutValues::apply(std::string_view key, const Json& value, WidgetSpec& spec) const {
    using Apply = void (*)(const LayoutValues&, const Json&, WidgetSpec&);
    // Built once, on the first call, and shared by all instances. The lambdas therefore capture
    // nothing and get the instance as their first argument, which those for colours and fonts use
    // to reach the theme. Each converter finishes before its result is assigned, so a wrong value
    // leaves the member as it was. A new layout key needs an entry here.
    static const std::map<std::string_view, Apply> keys = {
        {"kind", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.kind = text(v); }},
        {"name", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.name = text(v); }},
        {"position", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.position = lengths(v); }},
        {"size", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.size = lengths(v); }},
        {"anchor", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.anchor = vec2(v); }},
        {"scale", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.scale = number(v); }},
        {"rotation", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.rotation = number(v); }},
        {"z", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.z = static_cast<int>(number(v)); }},
        {"visible", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.visible = boolean(v); }},
        {"opacity", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.opacity = fraction(v); }},
        {"color", [](const LayoutValues& t, const Json& v, WidgetSpec& s) { s.color = t.color(v); }},
        {"text", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.text = textSource(v); }},
        {"font", [](const LayoutValues& t, const Json& v, WidgetSpec& s) { s.font.file = t.font(v); }},
        {"fontSize", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.font.size = number(v); }},
        {"textColor", [](const LayoutValues& t, const Json& v, WidgetSpec& s) { s.font.color = t.color(v); }},
        {"outline", [](const LayoutValues& t, const Json& v, WidgetSpec& s) { s.font.outline = t.color(v); }},
        {"outlineWidth", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.font.outlineWidth = number(v); }},
        {"align", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.align = choice<Align>(v, ALIGNS); }},
        {"wrap", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.wrap = boolean(v); }},
        {"picture", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.picture = text(v); }},
        {"pressed", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.pressedPicture = text(v); }},
        {"disabled", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.disabledPicture = text(v); }},
        {"slices", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.slices = numbers<4>(v); }},
        {"enabled", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.enabled = boolean(v); }},
        {"bar", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.barPicture = text(v); }},
        {"thumb", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.thumbPicture = text(v); }},
        {"percent", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.percent = percent(v); }},
        {"fill", [](const LayoutValues& t, const Json& v, WidgetSpec& s) { s.fill = t.color(v); }},
        {"fillOpacity", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.fillOpacity = fraction(v); }},
        {"clip", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.clip = boolean(v); }},
        {"direction",
         [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.direction = choice<Direction>(v, DIRECTIONS); }},
        {"bounce", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.bounce = boolean(v); }},
        {"innerSize", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.innerSize = size(v); }},
        {"gap", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.gap = number(v); }},
        {"zoom",
         [](const LayoutValues&, const Json& v, WidgetSpec& s) { std::tie(s.leastZoom, s.mostZoom) = zoom(v); }},
        {"placeholder", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.placeholder = textSource(v); }},
        {"maxLength", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.maxLength = count(v); }},
        {"numeric", [](const LayoutValues&, const Json& v, WidgetSpec& s) { s.numeric = boolean(v); }},
    };
    const auto found = keys.find(key);
    try {
        // Thrown inside the `try` so that an unknown key gets its name in front like any other
        // fault.
        if (found == keys.end()) throw LayoutFault("is not a key of a layout");
        found->second(*this, value, spec);
    } catch (const LayoutFault& fault) {
        // A bad opacity reads: "opacity" must lie between 0 and 1. The new fault keeps `placed`
        // false, since the widget's path is still not in the message.
        throw LayoutFault("\"" + std::string(key) + "\" " + fault.what());
    }
}

} // namespace vz
