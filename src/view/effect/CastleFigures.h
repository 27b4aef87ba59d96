#pragma once

#include "engine/scene/Sprite.h"

#include <memory>
#include <string_view>

namespace vz {

class Engine;

// The small animated figures and signs on the own castle. Each builds its animation once for the run.

/// A citizen facing one of six ways, walking ("move") or standing ("stand"); an empty figure for any other.
[[nodiscard]] std::unique_ptr<Sprite> makeCitizen(Engine& engine, int dir, std::string_view status);
/// The sign over an idle barracks.
[[nodiscard]] std::unique_ptr<Sprite> makeSleepSign(Engine& engine);
/// A trained soldier of a barracks kind, marching one of eight ways; empty for a kind or way it lacks.
[[nodiscard]] std::unique_ptr<Sprite> makeSoldier(Engine& engine, int bid, int dir);
/// The sign over a hospital that heals.
[[nodiscard]] std::unique_ptr<Sprite> makeHealingSign(Engine& engine);
/// The builder at a fence: "work" (ways 1 and 2), "move" (ways 1 to 4) or "stand" (ways 1 and 2); an empty figure
/// for any other.
[[nodiscard]] std::unique_ptr<Sprite> makeWorker(Engine& engine, int dir, std::string_view status);
/// The flash of a building that reached a new level; it plays once.
[[nodiscard]] std::unique_ptr<Sprite> makeUpgradeFlash(Engine& engine);

} // namespace vz
