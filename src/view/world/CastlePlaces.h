#pragma once

#include "core/Geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace vz::castle {

// Where things stand on the own castle's picture, in its pixels from the bottom left.

/// A building slot: where its building stands, and which way a soldier leaving it faces.
struct Place {
    int dir;
    Vec2 at;
};

inline constexpr std::array<Place, 9> PLACES{
    Place{8, {356, 260}}, Place{7, {475, 195}}, Place{6, {590, 137}}, Place{1, {232, 190}}, Place{1, {335, 155}},
    Place{5, {470, 75}},  Place{2, {124, 130}}, Place{3, {227, 70}},  Place{4, {346, 10}},
};

/// The slot's place, or none for a slot the castle does not have.
[[nodiscard]] constexpr std::optional<Place> place(int slot) {
    if (slot < 0 || slot >= static_cast<int>(PLACES.size())) return std::nullopt;
    return PLACES[static_cast<std::size_t>(slot)];
}

/// The upgrading and resting poses of a slot's building.
inline constexpr double UPGRADING_SCALE = 0.8;
[[nodiscard]] constexpr Vec2 upgradingPose(Place place) {
    return place.at + Vec2{0, 10};
}
[[nodiscard]] constexpr Vec2 restingPose(Place place) {
    return place.at + Vec2{0, -15};
}

/// One step of a citizen's walk: it begins at `at`, and a "move" ends where the next step begins.
struct Step {
    int dir;
    std::string_view status;
    double seconds;
    Vec2 at;
};
using Route = std::array<Step, 6>;

inline constexpr std::array<Route, 5> ROUTES{{
    {{{3, "move", 5, {180, 170}},
      {3, "stand", 2, {230, 200}},
      {1, "move", 10, {230, 200}},
      {1, "stand", 2, {358, 117}},
      {3, "move", 5, {358, 117}},
      {4, "stand", 2, {434, 164}}}},
    {{{1, "move", 14, {286, 291}},
      {1, "stand", 2, {480, 196}},
      {6, "move", 14, {480, 196}},
      {6, "stand", 2, {358, 117}},
      {4, "move", 5, {358, 117}},
      {3, "stand", 2, {283, 155}}}},
    {{{3, "move", 14, {306, 100}},
      {3, "stand", 2, {494, 188}},
      {4, "move", 10, {494, 188}},
      {4, "stand", 2, {358, 261}},
      {6, "move", 5, {358, 261}},
      {1, "stand", 2, {297, 232}}}},
    {{{1, "move", 14, {177, 212}},
      {1, "stand", 2, {358, 117}},
      {3, "move", 10, {358, 117}},
      {3, "stand", 2, {480, 196}},
      {4, "move", 5, {480, 196}},
      {6, "stand", 2, {417, 229}}}},
    {{{4, "move", 5, {539, 169}},
      {4, "stand", 2, {489, 199}},
      {6, "move", 10, {489, 199}},
      {6, "stand", 2, {358, 117}},
      {4, "move", 5, {358, 117}},
      {3, "stand", 2, {283, 155}}}},
}};

} // namespace vz::castle
