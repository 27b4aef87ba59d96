#pragma once

#include "kit/Model.h"
#include "kit/Studio.h"

#include <span>
#include <string_view>

namespace vz::art {

struct Family {
    std::string_view name;
    void (*bake)(Studio&);
};

/// A building as its family models it: the model, the half side of its footprint and the height of its picture.
struct BuildingDesign {
    Model model;
    double half;
    int height;
};
[[nodiscard]] BuildingDesign mainBuildingDesign(int stage);
/// Kinds 2 to 5.
[[nodiscard]] BuildingDesign trainingGroundDesign(int kind, int stage);
/// Kinds 6 to 10.
[[nodiscard]] BuildingDesign civicDesign(int kind, int stage);

/// Every family, each baked on its own thread: a family shares nothing with another.
[[nodiscard]] std::span<const Family> families();

void bakeInterface(Studio& studio);
void bakeInterfaceMarks(Studio& studio);
void bakeResourceIcons(Studio& studio);
void bakeEffectSounds(Studio& studio);
void bakeAmbientSounds(Studio& studio);
void bakeMusic(Studio& studio);
void bakeSea(Studio& studio);
void bakeIslands(Studio& studio);
void bakeMainBuilding(Studio& studio);
void bakeBarracks(Studio& studio);
void bakeCivic(Studio& studio);
void bakeShips(Studio& studio);
void bakeWake(Studio& studio);
void bakeFish(Studio& studio);
void bakeSparkles(Studio& studio);
void bakeFire(Studio& studio);
void bakeFigures(Studio& studio);
void bakeCelebration(Studio& studio);
void bakeParticles(Studio& studio);
void bakeWorldObjects(Studio& studio);
void bakePorts(Studio& studio);
void bakeRingIcons(Studio& studio);
void bakeFooterIcons(Studio& studio);
void bakeOverview(Studio& studio);
void bakeMarkers(Studio& studio);
void bakeTroops(Studio& studio);
void bakeGoods(Studio& studio);
void bakeHeraldry(Studio& studio);
void bakeLords(Studio& studio);
void bakeWares(Studio& studio);
void bakeEmblems(Studio& studio);
void bakeMonsters(Studio& studio);
void bakeLoading(Studio& studio);

} // namespace vz::art
