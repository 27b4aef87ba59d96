/*
 * Rebuilds a list from nothing as rows of up to two troop entries, finding each widget by the name
 * that the look gives.
 */
#include "view/parts/TroopGrid.h"

#include "app/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <fmt/format.h>

#include <string>

namespace vz {

namespace {

/// The gap between the two entries of a row when the look leaves it to the entry's size.
constexpr double ENTRY_GAP = 15;

} // namespace

void fillTroopGrid(ListView& list, Client& client, std::span<const ArmyEntry> troops, const TroopGridLook& look) {
    list.removeAllItems();
    // Each step starts a row: five troops give rows at 0, 2 and 4, and the inner bound stops the
    // last one after a single entry.
    for (std::size_t first = 0; first < troops.size(); first += 2) {
        auto row = std::make_unique<Node>();
        row->setContentSize(look.row);
        for (std::size_t at = first; at < std::min(first + 2, troops.size()); ++at) {
            const ArmyEntry& troop = troops[at];
            std::unique_ptr<LayoutRoot> entry = client.layouts().loadNode(look.entry);
            entry->setName(fmt::format("troop_{}", at));
            entry->widget<TextBox>(look.count).setText(formatNumber(troop.num));
            // An id that the rules don't know still gets its entry with count and picture; only
            // the name lookup is skipped.
            const TroopRow* kind = client.rules().troops.find(troop.aid);
            entry->widget<TextBox>(look.name).setText(kind ? std::string(client.texts().get(kind->name)) : "");
            entry->widget<ImageView>(look.picture).setPicture(fmt::format("army/{}.png", troop.aid));
            const double left = look.leftX;
            // Without a set rightX, the second place follows from the entry's own width: leftX 10
            // and a width of 200 give 225. The height is centred in the row, so an entry 80 high
            // in a row of 100 stands at 10.
            const double right = look.rightX.value_or(left + entry->contentSize().width + ENTRY_GAP);
            entry->setPosition({at == first ? left : right, (look.row.height - entry->contentSize().height) / 2});
            row->addChild(std::move(entry));
        }
        list.pushBack(std::move(row));
    }
    list.arrange();
}

} // namespace vz
