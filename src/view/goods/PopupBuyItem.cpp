/*
 * Shows one shop row with its goods and lets the player pick an amount, which drives the price
 * shown and the request sent. The currency follows from the row's page and decides the icon, the
 * balance that limits the amount, and the kind of request. Sending changes nothing in the stores;
 * only the answer does, and it also closes the popup.
 */
#include "view/goods/PopupBuyItem.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/ItemAnswers.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

#include <algorithm>
#include <string>

namespace vz {

// The row is kept by reference and read again for each price and request, so it must outlive the
// popup.
PopupBuyItem::PopupBuyItem(Client& client, const ShopRow& row)
    : client_(client), row_(row), root_(addChild(client.layouts().loadLayer("layout/Layer_Buy"))) {
    setName("buyItem");
    Audio& audio = client.engine().audio();
    // Goods missing from the rules leave the layout's own pictures and texts in place.
    if (const GoodsRow* goods = client.rules().goods.find(row.gid)) {
        root_.widget<ImageView>("panel/img_commodity").setPicture(goodsPicture(*goods));
        root_.widget<ImageView>("panel/img_itemBg").setPicture(goodsFrame(*goods));
        root_.widget<TextBox>("panel/txt_name").setText(std::string(client.texts().get(goods->name)));
        root_.widget<TextBox>("panel/txt_content").setText(std::string(client.texts().get(goods->desc)));
    }
    root_.widget<Node>("panel/txt_price/img_zuanshi").setVisible(!byStone());
    root_.widget<Node>("panel/txt_price/img_gold").setVisible(byStone());

    const UserProxy& user = client.stores().user();
    // The limit is worked out once, from the balance at opening.
    const std::int64_t most = mostFor(byStone() ? user.getStone() : user.getGold(), row.curPrice);
    // The picker must exist before the first showPrice, since quantity() reads it through the
    // optional.
    picker_.emplace(root_, "panel/node_quantity", audio, [this](std::int64_t) { showPrice(); });
    picker_->setMost(most);
    root_.widget<TextBox>("panel/txt_all").setText("/" + std::to_string(most));
    showPrice();

    addClickListener1(
        root_.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    // Every tap asks again; the popup stays until an answer comes.
    addClickListener1(
        root_.widget<Button>("panel/btn_buyConfirm"), [this] { buy(); }, audio);
    // The bag gains what the answered request asked for, whatever the picker shows by then.
    const auto bought = [this](const auto& answer, const auto* sent) {
        if (!sent) return;
        applyPurchase(client_.stores(), *sent, answer);
        removeFromParent();
    };
    keep(listenTo<BuyGoods>(client.events(), bought, this));
    keep(listenTo<BuyGoodsByStone>(client.events(), bought, this));
}

std::int64_t PopupBuyItem::mostFor(std::int64_t balance, std::int64_t price) {
    // A price of zero or less allows none and also keeps the division below from dividing by zero.
    if (price <= 0) return 0;
    // The division rounds down: 250 at a price of 100 pays for 2. A negative balance counts as 0.
    return std::max<std::int64_t>(0, balance) / price;
}

void PopupBuyItem::showPrice() {
    // The total for the amount picked, not the price of one: 3 at 100 shows 300.
    root_.widget<TextBox>("panel/txt_price").setText(std::to_string(quantity() * row_.curPrice));
}

void PopupBuyItem::buy() {
    if (byStone()) return client_.request().send(BuyGoodsByStone{row_.gid, quantity()});
    client_.request().send(BuyGoods{row_.gid, quantity()});
}

} // namespace vz
