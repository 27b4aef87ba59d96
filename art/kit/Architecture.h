#pragma once

#include "kit/Canvas.h"
#include "kit/Model.h"

namespace vz::art {

/// Pieces of buildings, built from the modeller's primitives. Positions are model points; x and y run along the
/// tile axes and the faces turned to the eye are those facing +x and +y.
namespace build {

/// A round tower with a conical roof, and a ring of battlements when `crenels` is set.
void tower(Model& m, Vec3 foot, double radius, double height, Colour wall, Colour roof, double roofRise,
           bool crenels = false);
/// A straight wall between two points on the ground, with merlons along its top.
void wall(Model& m, Vec3 from, Vec3 to, double height, double thickness, Colour colour);
/// A house: a box with a gable roof, its ridge along x or y.
void house(Model& m, Vec3 least, Vec3 size, Colour wall, Colour roof, double rise, bool ridgeAlongX);
/// Windows and a door on the two faces that the eye sees, laid just proud of the walls.
void openings(Model& m, Vec3 least, Vec3 size, int perSide, bool door, Colour frame = Colour::hex(0x3a2a1a));
/// A pole with a pennant flying towards +x.
void flag(Model& m, Vec3 foot, double height, Colour cloth);
/// A timber lookout on four legs, with a floor and a pyramid roof; `foot` is its back corner.
void lookout(Model& m, Vec3 foot, double height, double span, Colour roof);
/// A palisade of posts along the four sides of a square of half side `half`, with a gap in the front side.
void palisade(Model& m, double half, double height, Colour colour, bool gate = true);
/// Battlements round the top of a box.
void crenellate(Model& m, Vec3 least, Vec3 size, Colour colour, double merlon);
/// A stone plinth that a building stands on.
void plinth(Model& m, double half, double height, Colour colour);

/// The picture of a building whose square footprint of half side `half` is centred on the model's origin: the
/// footprint's front corner sits just above the bottom middle, where the picture is anchored.
[[nodiscard]] Canvas picture(const Model& m, int width, int height, double half);
/// The same building drawn smaller, for the list of buildings to place.
[[nodiscard]] Canvas listPicture(const Model& m, double half);

} // namespace build

} // namespace vz::art
