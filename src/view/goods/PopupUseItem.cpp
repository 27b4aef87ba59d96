/*
 * Builds the popup only for goods found in the table, then waits: the confirm button sends
 * UseGoods, and the popup goes when an answer for its own gid arrives. Until then quantity_
 * follows the picker, if there is one.
 */
#include "view/goods/PopupUseItem.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/ItemAnswers.h"
#include "view/base/Client.h"
#include "view/parts/QuantityPicker.h"

#include <fmt/format.h>

namespace vz {

// The constructor is private, so make_unique cannot reach it and the pointer is built with plain
// new.
std::unique_ptr<PopupUseItem> PopupUseItem::create(Client& client, int gid, std::int64_t most, Used used) {
    const GoodsRow* goods = client.rules().goods.find(gid);
    if (!goods) return nullptr;
    return std::unique_ptr<PopupUseItem>(new PopupUseItem(client, gid, goods->name, most, std::move(used)));
}

PopupUseItem::PopupUseItem(Client& client, int gid, int name, std::int64_t most, Used used)
    : client_(client), gid_(gid), name_(name), used_(std::move(used)),
      root_(addChild(client.layouts().loadLayer(most > 1 ? "layout/Layer_UseMore" : "layout/Layer_UseOne"))),
      content_(root_.widget<TextBox>("panel/txt_content")) {
    LayoutRoot& root = root_;
    Audio& audio = client.engine().audio();
    if (most > 1) {
        // The picker exists only when most is above 1; otherwise quantity_ keeps its initial 1 and
        // that is what confirm sends.
        picker_ = std::make_unique<QuantityPicker>(root, "panel/node_quantity", audio, [this](std::int64_t amount) {
            quantity_ = amount;
            show();
        });
        picker_->setMost(most);
        root.widget<TextBox>("panel/txt_all").setText(fmt::format("/{}", most));
    }
    addClickListener1(
        root.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"),
        [this] { client_.request().send(UseGoods{.gid = gid_, .num = quantity_}); }, audio);
    keep(listenTo<UseGoods>(
        client.events(),
        [this](const UseGoods::Answer& answer) {
            // An answer for other goods must neither touch the stores here nor close this popup.
            if (answer.gid != gid_) return;
            applyUse(client_.stores(), answer);
            // The stores are updated first, so a callback that rebuilds its list reads the new
            // counts.
            if (used_) used_(quantity_, answer);
            removeFromParent();
        },
        this));
    show();
}

PopupUseItem::~PopupUseItem() = default;

void PopupUseItem::show() {
    const TextTable& texts = client_.texts();
    content_.setText(texts.format<Text::itemsUsed>(quantity_, texts.get(name_)));
}

} // namespace vz
