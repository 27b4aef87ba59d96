/*
 * Lays out the flags two to a row and marks the chosen one with its shade. Confirming turns away
 * the flag already flown, then asks for the price in an AlertGold, and SetAllianceFlag is sent
 * only when that is confirmed. The popup goes as soon as the request is sent, without waiting for
 * the answer.
 */
#include "view/alliance/PopupChangeUnionFlag.h"

#include "app/Click.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/AllianceMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

PopupChangeUnionFlag::PopupChangeUnionFlag(Client& client) : client_(client) {
    setName("changeFlag");
    auto& root = addChild(client.layouts().loadLayer("layout/Layer_ChangeNation"));
    Audio& audio = client.engine().audio();
    holdTouchesOn(root.widget<Node>("panel"));
    auto& list = root.widget<ListView>("list_nation");
    // With 8 flags, first takes 1, 3, 5 and 7, and the row of 3 holds flags 3 and 4. FLAGS has to
    // stay even: with 7, the last row would still make flag 8 and write one past the end of
    // shades_.
    for (int first = 1; first <= FLAGS; first += 2) {
        auto& row = list.pushBack(client.layouts().loadNode("layout/Node_FlagPair"));
        for (int side = 0; side < 2; ++side) {
            const int flag = first + side;
            auto& picture = row.widget<ImageView>(fmt::format("img_flag{}", side + 1));
            picture.setPicture(allianceFlagPicture(flag));
            shades_[static_cast<std::size_t>(flag - 1)] = &row.widget<Node>(fmt::format("img_shade{}", side + 1));
            addClickListener2(
                picture, [this, flag] { choose(flag); }, audio, list.worldBox());
        }
    }
    list.arrange();
    root.widget<TextBox>("txt_cost").setText(std::to_string(PRICE));
    addClickListener1(
        root.widget<Button>("btn_confirm"), [this] { confirm(); }, audio);
}

void PopupChangeUnionFlag::choose(int flag) {
    if (chosen_) shades_[static_cast<std::size_t>(*chosen_ - 1)]->setVisible(false);
    // With 3 chosen, a tap on 3 clears the choice and a tap on 5 moves it to 5. The old shade is
    // hidden first, while chosen_ still names it.
    chosen_ = chosen_ == flag ? std::nullopt : std::optional(flag);
    if (chosen_) shades_[static_cast<std::size_t>(*chosen_ - 1)]->setVisible(true);
}

void PopupChangeUnionFlag::confirm() {
    if (!chosen_) return;
    const TextTable& texts = client_.texts();
    if (*chosen_ == client_.stores().user().getUnionFlag()) return client_.showToast(texts[Text::flagAlreadyFlown]);
    // A copy, so the alert sends the flag it was opened for, whatever chosen_ holds by then.
    const int flag = *chosen_;
    Layer::addSelf(client_.director(),
                   AlertGold::create(client_.screens(), "", texts[Text::changeFlagPrice], PRICE, [this, flag] {
                       client_.request().send(SetAllianceFlag{flag});
                       removeFromParent();
                   }));
}

} // namespace vz
