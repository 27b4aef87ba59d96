#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <optional>

/// The geometry of the sea and the codes that the server and the client share. Tiles are isometric diamonds; map
/// pixels have their origin at the lower left of the box round the tile centres, with tile (0, 0) at the top.
namespace vz::world {

inline constexpr int TILE_WIDTH = 256;
inline constexpr int TILE_HEIGHT = 128;
inline constexpr int WORLD_SIZE = 1201;
inline constexpr int WORLD_CENTER_MIN = 585;
inline constexpr int WORLD_CENTER_MAX = 615;

inline constexpr double MIN_SCALE = 0.6;
inline constexpr double MAX_SCALE = 1.4;
inline constexpr double DEFAULT_SCALE = 0.8;

inline constexpr int OBJECT_CAGE = 1001;
inline constexpr int OBJECT_MONSTER_1 = 1101;
inline constexpr int OBJECT_DRIFT_1 = 1201;
inline constexpr int OBJECT_CAMP = 1301;
inline constexpr int OBJECT_METAL = 1401;
inline constexpr int OBJECT_OIL = 1402;
inline constexpr int OBJECT_CASTLE = 2001;
inline constexpr int OBJECT_RUINS = 2101;
inline constexpr int OBJECT_PORT = 2201;

inline constexpr int MARCH_TYPE_FETCH = 1;
inline constexpr int MARCH_TYPE_SCOUT_CASTLE = 2;
inline constexpr int MARCH_TYPE_SCOUT_CAGE = 3;
inline constexpr int MARCH_TYPE_SCOUT_CAMP = 4;
inline constexpr int MARCH_TYPE_CAMP = 5;
inline constexpr int MARCH_TYPE_ATTACK_MONSTER = 6;
inline constexpr int MARCH_TYPE_ATTACK_CASTLE = 7;
inline constexpr int MARCH_TYPE_ATTACK_CAGE = 8;
inline constexpr int MARCH_TYPE_ATTACK_CAMP = 9;
inline constexpr int MARCH_TYPE_GATHER = 10;
inline constexpr int MARCH_TYPE_ATTACK_RESOURCE = 11;
inline constexpr int MARCH_TYPE_MERCHANT = 20;

inline constexpr int MARCH_ACTION_GO = 1;
inline constexpr int MARCH_ACTION_WORK = 2;
inline constexpr int MARCH_ACTION_BACK = 3;

/// A monster win reports 1, a camp win 2.
inline constexpr int MARCH_RESULT_WIN = 1;
inline constexpr int MARCH_RESULT_VICTORY = 2;
inline constexpr int MARCH_RESULT_LOSE = 3;
inline constexpr int MARCH_RESULT_DIE = 4;

/// Bits of a castle object's value.
inline constexpr int CASTLE_PROTECTED = 1;
inline constexpr int CASTLE_BURNING = 2;

struct Tile {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Tile&) const = default;
};

/// The map pixel of a tile's centre; fractions of a tile are allowed.
[[nodiscard]] constexpr Vec2 tile2pos(double x, double y) {
    return {(WORLD_SIZE - 1 + x - y) * TILE_WIDTH / 2, (WORLD_SIZE - 1 - (x + y) / 2) * TILE_HEIGHT};
}

/// The exact inverse of `tile2pos`, in fractions of a tile: callers round.
[[nodiscard]] constexpr Vec2 pos2tile(double px, double py) {
    const double u = px / TILE_WIDTH - (WORLD_SIZE - 1) / 2.0;
    const double v = (WORLD_SIZE - 1) - py / TILE_HEIGHT;
    return {u + v, v - u};
}

[[nodiscard]] constexpr Size getWorldSize() {
    return {static_cast<double>(WORLD_SIZE) * TILE_WIDTH, static_cast<double>(WORLD_SIZE) * TILE_HEIGHT};
}

[[nodiscard]] constexpr bool isInMap(int x, int y) {
    return x >= 0 && x < WORLD_SIZE && y >= 0 && y < WORLD_SIZE;
}

/// Nothing may be placed in the centre square.
[[nodiscard]] constexpr bool isInCenter(int x, int y) {
    return x >= WORLD_CENTER_MIN && x <= WORLD_CENTER_MAX && y >= WORLD_CENTER_MIN && y <= WORLD_CENTER_MAX;
}

/// The ring of the sea, from 7 at the centre to 1 at the edge; a tile on a bound belongs to the outer ring.
[[nodiscard]] int getZone(int x, int y);

/// From the centre of the castle anchored at (x1, y1) to the centre of the size-by-size square anchored at (x2, y2).
[[nodiscard]] double getDistance(int x1, int y1, int x2, int y2, int size);

/// Whole seconds to sail a distance at a fleet's speed.
[[nodiscard]] std::int64_t getMarchTime(double distance, double speed);

/// Tiles left of the map, which only the ground layer meets, are lowered by twice the map first to keep them apart.
[[nodiscard]] constexpr std::int64_t getId(int x, int y) {
    const std::int64_t row = x < 0 ? static_cast<std::int64_t>(y) - 2 * WORLD_SIZE : y;
    return row * WORLD_SIZE + x;
}

/// The tile of an id of 0 or more.
[[nodiscard]] constexpr Tile getCoordinate(std::int64_t id) {
    return {static_cast<int>(id % WORLD_SIZE), static_cast<int>(id / WORLD_SIZE)};
}

[[nodiscard]] constexpr bool isResource(int oid) {
    return oid / 100 == 14;
}

/// Whether a march of this type carries troops.
[[nodiscard]] bool marchHaveArmy(int type);
/// Whether a march of this type counts as a hostile act, which ends the own peace protection.
[[nodiscard]] bool marchIsBattle(int type);

[[nodiscard]] constexpr bool castleProtected(int value) {
    return (value & CASTLE_PROTECTED) != 0;
}

/// A castle burns while its burning bit is set and the server time is before the end of the fire.
[[nodiscard]] constexpr bool castleBurning(int value, std::optional<std::int64_t> endTime, std::int64_t serverTime) {
    return endTime && serverTime < *endTime && (value & CASTLE_BURNING) != 0;
}

} // namespace vz::world
