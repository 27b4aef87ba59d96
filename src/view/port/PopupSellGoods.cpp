/*
 * Lets the player pick how much of one cargo entry to sell, with a QuantityPicker whose changes
 * redraw the count and the proceeds through show. The sale button notes the sale in the merchant
 * store and sends the request, and it leaves the popup open. The entry is held as a member of its
 * own, which the handlers read later.
 */
#include "view/port/PopupSellGoods.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "core/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MerchantMessages.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

namespace vz {

PopupSellGoods::PopupSellGoods(Client& client, int x, int y, const CargoEntry& entry, std::int64_t price)
    : client_(client), x_(x), y_(y), entry_(entry), price_(price),
      root_(addChild(client.layouts().loadLayer("layout/Layer_SaleGoods"))) {
    holdTouchesOn(root_.widget<Node>("panel"));
    const TextTable& texts = client.texts();
    const WareRow* ware = client.rules().wares.find(entry.gid);
    if (ware) root_.widget<ImageView>("img_goods").setPicture(warePicture(ware->icon));
    root_.widget<TextBox>("txt_content_02").setText(std::string(texts.get(ware ? ware->name : 0)));
    root_.widget<TextBox>("txt_content_03").setText(std::string(texts[Text::warePrice]) + ": " + formatNumber(price));
    Audio& audio = client.engine().audio();
    picker_.emplace(root_, "node_quantity", audio, [this](std::int64_t amount) { show(amount); });
    // The top goes first: a new picker reaches only to 1, and the amount set next would be clamped
    // to that.
    picker_->setMost(entry.num);
    picker_->setAmount(entry.num);
    show(picker_->amount());
    addClickListener1(
        root_.widget<Button>("btn_sale"),
        [this] {
            // Read once, so the record and the request carry the same number. The record is set
            // before sending, to be in place when an answer arrives, and takes entry_.price, the
            // cost of the wares, not the port's price_.
            const std::int64_t amount = picker_->amount();
            client_.stores().merchant().setSellGoods({entry_.gid, amount, entry_.price});
            client_.request().send(SellWares{x_, y_, entry_.gid, amount});
        },
        audio);
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
}

void PopupSellGoods::show(std::int64_t amount) {
    root_.widget<TextBox>("txt_saleNum").setText(formatNumber(amount) + "/" + formatNumber(entry_.num));
    // The total uses the port's price, so 12 units at 30 show 360; a product too large for the
    // type is held at its limit instead of overflowing.
    root_.widget<TextBox>("txt_totalCost").setText(formatNumber(saturatingMul(amount, price_)));
}

} // namespace vz
