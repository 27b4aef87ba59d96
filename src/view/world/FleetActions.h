#pragma once

#include <functional>
#include <string_view>

namespace vz {

class TipMarch;

/// What a tap on a fleet ring menu's icon does: each action starts its work and closes the menu.
using FleetAction = std::function<void()>;

/// The action of the icon on the menu's fleet, or none when the icon offers nothing there.
[[nodiscard]] FleetAction fleetAction(std::string_view icon, TipMarch& menu);

} // namespace vz
