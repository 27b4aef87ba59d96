/*
 * Works out at opening how many units fit the hold and can be paid for, then lets a QuantityPicker
 * choose within that while show redraws the sentence and the total. Confirming sends the request
 * with the picker's amount and leaves the popup standing. The limit is not worked out again while
 * it is open.
 */
#include "view/port/PopupBuyGoods.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MerchantMessages.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

#include <algorithm>

namespace vz {

// With capacity 100, load 30, stone 1000 and price 25, the room is 70 and the stone pays for 40,
// so 40 is the most. An overfull hold counts as no room, and a price of zero or less leaves the
// room as the only limit, which also avoids dividing by zero.
std::int64_t PopupBuyGoods::most(std::int64_t capacity, std::int64_t load, std::int64_t stone, std::int64_t price) {
    const std::int64_t room = std::max<std::int64_t>(capacity - load, 0);
    if (price <= 0) return room;
    return std::min(room, std::max<std::int64_t>(stone, 0) / price);
}

PopupBuyGoods::PopupBuyGoods(Client& client, int x, int y, const WarePrice& offer)
    : client_(client), x_(x), y_(y), offer_(offer), root_(addChild(client.layouts().loadLayer("layout/Layer_Buy"))),
      confirm_(root_.widget<Button>("btn_buyConfirm")) {
    holdTouchesOn(root_.widget<Node>("panel"));
    const ShipRow* ship = client.rules().ships.find(client.stores().user().getCastleLevel());
    most_ = most(ship ? ship->weight : 0, client.stores().merchant().getLoad(), client.stores().user().getStone(),
                 offer.price);
    if (const WareRow* ware = client.rules().wares.find(offer.gid)) {
        root_.widget<ImageView>("img_commodity").setPicture(warePicture(ware->icon));
    }
    root_.widget<TextBox>("txt_all").setText("/" + formatNumber(most_));
    // Wares are paid for in stone, shown as coins.
    root_.widget<Node>("txt_price/img_zuanshi").setVisible(false);
    Audio& audio = client.engine().audio();
    picker_.emplace(root_, "node_quantity", audio, [this](std::int64_t amount) { show(amount); });
    // The picker's top is at least 1, so it holds 1 even when most_ is 0. That is why the button
    // and its handler test most_ and not the picker's amount.
    picker_->setMost(most_);
    picker_->setAmount(1);
    // Setting up the picker reports nothing, so the texts need this first call.
    show(picker_->amount());
    // With nothing to buy the button stays grey and sends nothing.
    confirm_.setGreyed(most_ <= 0);
    addClickListener1(
        confirm_,
        [this] {
            if (most_ < 1) return;
            client_.request().send(BuyWares{x_, y_, offer_.gid, picker_->amount()});
        },
        audio);
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
}

void PopupBuyGoods::show(std::int64_t amount) {
    const WareRow* ware = client_.rules().wares.find(offer_.gid);
    const std::string name(client_.texts().get(ware ? ware->name : 0));
    root_.widget<TextBox>("txt_content").setText(client_.texts().format<Text::wareBought>(amount, name));
    // For a positive price the product can't overflow: the amount is at most stone / price, or 1
    // when nothing can be bought.
    root_.widget<TextBox>("txt_price").setText(formatNumber(amount * offer_.price));
}

} // namespace vz
