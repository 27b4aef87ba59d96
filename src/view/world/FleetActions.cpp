#include "view/world/FleetActions.h"

#include "view/world/TipMarch.h"

#include <map>

namespace vz {
namespace {

using Maker = FleetAction (*)(TipMarch&);

/// One line an icon: the icons that are not here draw grey and answer no tap.
const std::map<std::string_view, Maker> ACTIONS{};

} // namespace

FleetAction fleetAction(std::string_view icon, TipMarch& menu) {
    const auto found = ACTIONS.find(icon);
    return found == ACTIONS.end() ? FleetAction{} : found->second(menu);
}

} // namespace vz
