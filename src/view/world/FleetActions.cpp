#include "view/world/FleetActions.h"

#include "engine/scene/Director.h"
#include "protocol/MarchMessages.h"
#include "view/base/Client.h"
#include "view/march/SceneQuicken.h"
#include "view/world/TipMarch.h"

#include <charconv>
#include <map>

namespace vz {
namespace {

using Maker = FleetAction (*)(TipMarch&);

/// The march record that the speed-up and recall screens act on; none for a line that is no march of the player.
std::optional<MarchRecord> marchOf(const MarchLine& line) {
    MarchRecord march{
        .type = line.type, .action = line.action, .begin_time = line.begin_time, .end_time = line.end_time};
    const auto [end, error] = std::from_chars(line.id.data(), line.id.data() + line.id.size(), march.id);
    if (error != std::errc{} || end != line.id.data() + line.id.size()) return std::nullopt;
    return march;
}

/// The speed-up screen of an own fleet, or of the merchant ship, whose voyage has no action.
FleetAction speedUp(TipMarch& menu) {
    return [&menu, line = menu.getData()] {
        Client& client = menu.client();
        menu.onKeyBack();
        if (line.type == MerchantMarch::TYPE) {
            client.director().push(SceneQuicken::createForMerchant(
                client, MerchantMarch{.begin_time = line.begin_time, .end_time = line.end_time}));
        } else if (const std::optional<MarchRecord> march = marchOf(line)) {
            client.director().push(SceneQuicken::create(client, *march));
        }
    };
}

FleetAction recall(TipMarch& menu) {
    const std::optional<MarchRecord> march = marchOf(menu.getData());
    if (!march) return {};
    return [&menu, march = *march] {
        Client& client = menu.client();
        menu.onKeyBack();
        client.director().push(SceneQuicken::createRecall(client, march));
    };
}

/// The fleet's troops, which the world scene shows once the server has counted them.
FleetAction troops(TipMarch& menu) {
    const std::optional<MarchRecord> march = marchOf(menu.getData());
    if (!march) return {};
    return [&menu, id = march->id] {
        Client& client = menu.client();
        menu.onKeyBack();
        client.request().send(GetMarchArmy{id});
    };
}

/// One line an icon: the icons that are not here draw grey and answer no tap.
const std::map<std::string_view, Maker> ACTIONS{
    {"icon_speedup", speedUp},
    {"icon_return", recall},
    {"icon_info", troops},
};

} // namespace

FleetAction fleetAction(std::string_view icon, TipMarch& menu) {
    const auto found = ACTIONS.find(icon);
    return found == ACTIONS.end() ? FleetAction{} : found->second(menu);
}

} // namespace vz
