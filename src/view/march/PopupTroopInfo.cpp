/*
 * Fills the sheet once, in the constructor, from the answer it is given. It keeps no copy of that
 * answer and listens for no later one, so troops that change while it is open do not show.
 */
#include "view/march/PopupTroopInfo.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/parts/TroopGrid.h"

namespace vz {

namespace {

// The columns of a row 590 wide start at 20 and 290, so each entry has 270 before the next begins.
const TroopGridLook LOOK{.entry = "layout/Node_MarchArmyDetails",
                         .count = "txt_soldierNum",
                         .name = "txt_soldierName",
                         .picture = "img_soldier",
                         .row = {590, 120},
                         .leftX = 20,
                         .rightX = 290};

} // namespace

std::unique_ptr<PopupTroopInfo> PopupTroopInfo::create(Client& client, const GetMarchArmy::Answer& answer) {
    return std::unique_ptr<PopupTroopInfo>(new PopupTroopInfo(client, answer));
}

PopupTroopInfo::PopupTroopInfo(Client& client, const GetMarchArmy::Answer& answer) {
    setName("troopInfo");
    LayoutRoot& root = addChild(client.layouts().loadLayer("layout/Layer_MarchArmyDetail"));
    addClickListener1(
        root.widget<Button>("btn_close"), [this] { removeFromParent(); }, client.engine().audio());
    root.widget<TextBox>("txt_title").setText(std::string(client.texts()[Text::army]));
    // The name is the player's own, not one from the answer, so the sheet suits no other lord's
    // troops.
    root.widget<TextBox>("txt_playerName").setText(client.stores().user().getNick());
    // Summed in 64 bits: entries of 300 and 200 show 500, an empty army 0.
    std::int64_t total = 0;
    for (const ArmyEntry& troop : answer.army) total += troop.num;
    root.widget<TextBox>("txt_armyNum").setText(client.texts().format<Text::marchTotal>(total));
    fillTroopGrid(root.widget<ListView>("list_marchArmy"), client, answer.army, LOOK);
}

} // namespace vz
