/*
 * Builds the list row of one offered item and looks up its shop price. Whether the player holds
 * any decides the description's prefix, the button that shows and the callback that is kept, all
 * fixed when the row is built; a changed count needs a new row.
 */
#include "view/parts/ItemRow.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"

#include <fmt/format.h>

#include <string>

namespace vz {

namespace {

/// The prefix and the description, a space between them unless the prefix ends in one.
std::string detailOf(std::string_view prefix, std::string_view description) {
    // An empty side needs no space: "Owned:" and "Heals" give "Owned: Heals", while a prefix
    // "Owned: " gets none added.
    const bool spaced = prefix.empty() || description.empty() || prefix.back() == ' ';
    return fmt::format("{}{}{}", prefix, spaced ? "" : " ", description);
}

} // namespace

std::unique_ptr<LayoutRoot> createItemRow(Client& client, const ItemOffer& offer, std::function<void()> use,
                                          std::function<void()> buy, std::optional<Rect> touchArea) {
    const GoodsRow* goods = client.rules().goods.find(offer.gid);
    // Leaving here drops both callbacks, and the caller has to check for null before using the
    // row.
    if (goods == nullptr) return nullptr;
    const TextTable& texts = client.texts();
    std::unique_ptr<LayoutRoot> row = client.layouts().loadNode("layout/Node_Resource");
    row->widget<ImageView>("img_itemBg").setPicture(fmt::format("goods/item_bg{}.png", goods->color));
    row->widget<ImageView>("img_commodity").setPicture(fmt::format("goods/{}.png", goods->icon));
    row->widget<TextBox>("txt_title").setText(std::string(texts.get(goods->name)));
    row->widget<TextBox>("txt_num").setText(formatNumber(offer.owned));

    const bool held = offer.owned > 0;
    const std::string_view prefix =
        held ? texts[offer.heldPrefix] : (offer.lackingPrefix ? texts[*offer.lackingPrefix] : std::string_view{});
    row->widget<TextBox>("txt_detail").setText(detailOf(prefix, texts.get(goods->desc)));
    auto& useButton = row->widget<Button>("btn_useResource");
    auto& buyButton = row->widget<Button>("btn_buyUse");
    useButton.setVisible(held);
    buyButton.setVisible(!held);
    // The price is filled in even when the buy button is hidden; an item without a shop row reads
    // 0.
    row->widget<TextBox>("btn_buyUse/txt_price").setText(formatNumber(shopPrice(client, offer.gid)));
    row->widget<Node>("btn_buyUse/img_gold").setVisible(false);
    Audio& audio = client.engine().audio();
    // Only the visible button gets a listener; the other callback is dropped with the call.
    if (held) {
        addClickListener2(useButton, std::move(use), audio, touchArea);
    } else {
        addClickListener2(buyButton, std::move(buy), audio, touchArea);
    }
    return row;
}

std::int64_t shopPrice(const Client& client, int gid) {
    const ShopRow* row = client.rules().shop.find(gid);
    return row ? row->curPrice : 0;
}

} // namespace vz
