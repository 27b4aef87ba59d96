#pragma once

#include "config/FishRow.h"
#include "config/WorldUtil.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

/// The sums of the sea that the server charges by and the client shows: a cage's yield, dousing the castle and the
/// merchant ship's voyage.
namespace vz::sea {

/// Goods that the sea's actions use: the relocation item, its gold price, and the fish feed.
inline constexpr int RELOCATION_ITEM = 2079;
inline constexpr std::int64_t RELOCATION_GOLD = 2000;
inline constexpr int FISH_FEED = 2095;
/// Energy that a steal from a stranger's cage and a voyage take.
inline constexpr int STEAL_ENERGY = 2;
inline constexpr int VOYAGE_ENERGY = 10;
/// The share of a sale that the port keeps, in per cent.
inline constexpr int SALE_TAX_PERCENT = 15;
/// The length of a fire, against which its bar is drawn.
inline constexpr std::int64_t FIRE_SECONDS = 14400;

/// The one resource that a fish yields, and how much of it one output brings.
struct FishOutput {
    /// "food", "stone", "metal" or "oil"; empty for a row that yields nothing.
    std::string_view kind;
    std::int64_t amount = 0;
};
[[nodiscard]] FishOutput outputOf(const FishRow& fish);

/// The multiplier of a cage's output: its link bonus (`joints`, per cent, at most 100), its level's bonus and the
/// sea ring it lies in; halved when its group holds no castle.
[[nodiscard]] double yieldFactor(int joints, double levelBonus, int zone, bool hasCastle);
/// One output of the fish in such a cage, in whole units.
[[nodiscard]] std::int64_t cageYield(const FishRow& fish, int joints, double levelBonus, int zone, bool hasCastle);

/// Stone to put out a fire in a castle of this level.
[[nodiscard]] std::int64_t dousePrice(int castleLevel);

/// The water that the merchant ship's voyage from `from` to the port at `port` takes, with `load` units aboard.
[[nodiscard]] std::int64_t voyageCost(world::Tile from, world::Tile port, std::int64_t load);

/// One tile of a group of linked cages, and whether a castle stands on it.
struct GroupTile {
    int x = 0;
    int y = 0;
    bool isCastle = false;
};
/// What stands on a tile for the walk: nothing for a tile that does not link, else whether it is a castle.
using LinkAt = std::function<std::optional<bool>(int x, int y)>;
/// The start tile, then every tile reached from it through edge neighbours that link, in the order found.
[[nodiscard]] std::vector<GroupTile> cageGroup(int x, int y, const LinkAt& linkAt);

} // namespace vz::sea
