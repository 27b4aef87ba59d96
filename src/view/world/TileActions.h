#pragma once

#include <functional>
#include <string_view>

namespace vz {

class TipLayer;

/// What a tap on a tile ring menu's icon does there: each action starts its work and closes the menu at once.
using TileAction = std::function<void()>;

/// The action of the icon on the menu's tile, or none when the icon offers nothing there.
[[nodiscard]] TileAction tileAction(std::string_view icon, TipLayer& menu);

} // namespace vz
