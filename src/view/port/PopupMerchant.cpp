/*
 * Fills the popup once, in its constructor, from the user and merchant stores and the rule tables.
 * It keeps no reference to what it read and registers only the close button's handler, so a change
 * in cargo or voyage shows only in a newly built popup. The castle level serves twice: as the
 * level shown and as the key to the ship's capacity.
 */
#include "view/port/PopupMerchant.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr int STARS = 5;

} // namespace

PopupMerchant::PopupMerchant(Client& client) {
    auto& root = addChild(client.layouts().loadLayer("layout/Layer_MerchantShip"));
    holdTouchesOn(root.widget<Node>("panel"));
    addClickListener1(
        root.widget<Button>("btn_close"), [this] { removeFromParent(); }, client.engine().audio());

    const TextTable& texts = client.texts();
    const int level = client.stores().user().getCastleLevel();
    root.widget<TextBox>("txt_levelValue").setText(fmt::format("Lv.{}", level));
    const MerchantProxy& merchant = client.stores().merchant();
    const MerchantMarch& voyage = merchant.getMarch();
    // The voyage's target tile is looked up among the ports; when no port has that id, the status
    // reads as at home.
    const PortRow* port = client.rules().ports.find(world::getId(voyage.to_x, voyage.to_y));
    root.widget<TextBox>("txt_statusValue")
        .setText(port ? texts.format<Text::shipInPort>(std::string(texts.get(port->name)))
                      : std::string(texts[Text::shipAtHome]));

    const ShipRow* ship = client.rules().ships.find(level);
    // A level without a ship row counts as capacity 0, which the bar below must allow for.
    const std::int64_t capacity = ship ? ship->weight : 0;
    const std::int64_t load = merchant.getLoad();
    root.widget<TextBox>("txt_expNum").setText(fmt::format("{}/{}", load, capacity));
    // A load of 30 in 120 fills 25 percent. With no capacity the bar is drawn full, which avoids a
    // division by zero.
    root.widget<ProgressBar>("loading_exp")
        .setPercent(capacity > 0 ? static_cast<double>(load) * 100.0 / static_cast<double>(capacity) : 100.0);

    auto& list = root.widget<ListView>("list_myGoods");
    // Tests the same goods that the loop below goes through, so the note shows exactly when no row
    // is added.
    root.widget<TextBox>("txt_empty").setVisible(merchant.getGoods().empty());
    for (const CargoEntry& entry : merchant.getGoods()) {
        auto row = client.layouts().loadNode("layout/Node_MyGoods");
        // A ware missing from the rules still gets its row with price and count: the icon stays as
        // the layout has it, the name falls back to text 0 and no star shows.
        const WareRow* ware = client.rules().wares.find(entry.gid);
        if (ware) row->widget<ImageView>("icon_goods").setPicture(warePicture(ware->icon));
        row->widget<TextBox>("txt_name").setText(std::string(texts.get(ware ? ware->name : 0)));
        row->widget<TextBox>("txt_price").setText(formatNumber(entry.price));
        row->widget<TextBox>("txt_num").setText("x" + formatNumber(entry.num));
        for (int star = 1; star <= STARS; ++star) {
            // A ware of level 3 shows stars 1 to 3 and hides 4 and 5. Both cases are set, so the
            // layout's own visibility doesn't matter.
            row->widget<Node>(fmt::format("img_star{}", star)).setVisible(ware && star <= ware->level);
        }
        list.pushBack(std::move(row));
    }
}

} // namespace vz
