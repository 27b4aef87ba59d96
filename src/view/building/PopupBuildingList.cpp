/*
 * Fills a list with the kinds of building a player may raise and reports the one tapped. The
 * constructor loads the layout and calls fill once, so castle level and built counts are those of
 * the moment of opening. Each allowed row carries its own kind into the click handler, which calls
 * the pick and then removes the popup.
 */
#include "view/building/PopupBuildingList.h"

#include "app/Click.h"
#include "app/Filters.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <fmt/format.h>

namespace vz {

std::unique_ptr<PopupBuildingList> PopupBuildingList::create(Client& client, Pick onPick) {
    return std::unique_ptr<PopupBuildingList>(new PopupBuildingList(client, std::move(onPick)));
}

PopupBuildingList::PopupBuildingList(Client& client, Pick onPick)
    : client_(client), onPick_(std::move(onPick)),
      root_(addChild(client.layouts().loadLayer("layout/Layer_PutMyBuilding"))) {
    auto& panel = root_.widget<Node>("panel");
    holdTouchesOn(panel);
    slideUp(panel);
    fill();
}

void PopupBuildingList::fill() {
    auto& list = root_.widget<ListView>("list_putMyCages");
    const TextTable& texts = client_.texts();
    const int castle = client_.stores().user().getCastleLevel();
    // The first row is the citadel, which stands from the start, and the last is no kind that a player raises.
    const auto kinds = static_cast<int>(client_.rules().buildings.rows().size());
    // With a table of 10 rows the loop runs from 2 to 9. A number without a row is skipped, so
    // gaps do no harm.
    for (int bid = 2; bid < kinds; ++bid) {
        const BuildingRow* kind = client_.rules().buildings.find(bid);
        if (!kind) continue;
        // The bound is inclusive: a kind with canbuild 6 is open at castle level 6 and grey at 5.
        const bool allowed = castle >= kind->canbuild;
        auto item = client_.layouts().loadNode(allowed ? "layout/Node_MyBuildings" : "layout/Node_MyBuildingsDisable");
        item->setName(fmt::format("building_{}", bid));
        auto& picture = item->widget<ImageView>("img_building");
        picture.setPicture(fmt::format("world/buildingList_0{}.png", bid));
        item->widget<TextBox>("txt_buildingName").setText(std::string(texts.get(kind->name)));
        item->widget<TextBox>("txt_intro").setText(std::string(texts.get(kind->desc)));
        if (!allowed) {
            if (Sprite* sprite = picture.sprite()) addGrayFilter(*sprite, client_.engine().renderer());
            item->widget<TextBox>("txt_needLevel").setText(texts.format<Text::castleLevelNeeded>(kind->canbuild));
            list.pushBack(std::move(item));
            // Leaves before the listener is added, so a grey row cannot be picked, and before the
            // count, which is filled in only for allowed rows.
            continue;
        }
        item->widget<TextBox>("txt_haveBuiltNum")
            .setText(texts.format<Text::builtCount>(client_.stores().building().getNumsByBid(bid)));
        // The listener goes on the returned reference, because item is empty once it has been
        // moved into the list.
        auto& added = list.pushBack(std::move(item));
        addClickListener2(
            added,
            [this, bid] {
                // The pick may open the placement over this list; the list goes after it, and so does the pick.
                const Pick pick = onPick_;
                pick(bid);
                removeFromParent();
            },
            client_.engine().audio());
    }
}

} // namespace vz
