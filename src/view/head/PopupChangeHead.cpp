/*
 * Shows one large portrait to a page with a row of dots below. The current page is the choice, so
 * no other record of it is kept: chosen reads it, and showDot and confirm go through chosen.
 * Confirming a portrait other than the user's own opens a gold alert, whose callback sends
 * ChangeHeadByGold and closes the popup.
 */
#include "view/head/PopupChangeHead.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextBox.h"
#include "protocol/ProfileMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/parts/PictureNames.h"

#include <string>

namespace vz {

namespace {

// Shown on the popup and passed to the alert, so both name the same price.
constexpr std::int64_t PRICE = 400;
constexpr double DOT_STEP = 36;
constexpr Size PORTRAIT_SIZE{240, 240};

} // namespace

PopupChangeHead::PopupChangeHead(Client& client)
    : client_(client), pages_(addChild(client.layouts().loadLayer("layout/Layer_ChangeCharacter"))
                                  .widget<PageView>("panel/page_character")) {
    setName("changeHead");
    // The initialiser of pages_ has just added the layout, so it is the last child. Anything added
    // to the popup before this line would make the cast pick the wrong node.
    auto& root = static_cast<LayoutRoot&>(*children().back());
    Audio& audio = client.engine().audio();
    root.widget<TextBox>("panel/txt_cost").setText(std::to_string(PRICE));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(client.texts()[Text::changePortrait]));
    auto& dots = root.widget<Node>("panel/node_dots");
    for (int head = 1; head <= PORTRAITS; ++head) {
        // The portrait keeps its own shape in the middle of its page.
        auto& page = pages_.addPage(std::make_unique<Node>());
        auto& portrait = page.add<ImageView>(client.widgets());
        portrait.setPicture(portraitPicture(head, PortraitSize::large));
        portrait.setContentSize(PORTRAIT_SIZE);
        portrait.setAnchor({0.5, 0.5});
        portrait.setPosition({pages_.contentSize().width / 2, pages_.contentSize().height / 2});
        auto dot = std::make_unique<ImageView>(client.widgets());
        // Centres the dots on their node. Four portraits, for example, would stand at -54, -18, 18
        // and 54; dividing by 2.0 keeps the half step that an even number needs.
        dot->setPosition({DOT_STEP * (head - 1 - (PORTRAITS - 1) / 2.0), 0});
        // Filled in portrait order, so dots_[i] belongs to portrait i + 1.
        dots_.push_back(&dots.addChild(std::move(dot)));
    }
    // A portrait the game does not know opens on the first.
    const int own = client.stores().user().getHead();
    // Portraits count from 1 and pages from 0: portrait 3 opens page 2.
    pages_.showPage(static_cast<std::size_t>(own >= 1 && own <= PORTRAITS ? own - 1 : 0), 0);
    // The callback is set after the opening page is shown, so the dots get their first pictures
    // from the direct call below.
    pages_.onPageChanged([this](std::size_t) { showDot(); });
    showDot();
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"), [this] { confirm(); }, audio);
}

int PopupChangeHead::chosen() const {
    return static_cast<int>(pages_.currentPage()) + 1;
}

// Sets every dot again, so the one lit before need not be remembered.
void PopupChangeHead::showDot() {
    for (std::size_t dot = 0; dot < dots_.size(); ++dot) {
        dots_[dot]->setPicture(dot + 1 == static_cast<std::size_t>(chosen()) ? "ui/dot_yellow.png" : "ui/dot_dark.png");
    }
}

void PopupChangeHead::confirm() {
    // The popup opens on the user's own portrait where it is known, so confirming without turning
    // a page ends here with a toast.
    if (chosen() == client_.stores().user().getHead()) return client_.showToast(client_.texts()[Text::samePortrait]);
    Client& client = client_;
    // Read now and copied, so the request names the portrait that was confirmed even if the page
    // changes later.
    const int head = chosen();
    // The callback holds the client, the number and a handle, not this, because the popup may be
    // gone when the alert is answered.
    Layer::addSelf(client.director(), AlertGold::create(client.screens(), "", client.texts()[Text::portraitPrice],
                                                        PRICE, [&client, head, self = Handle<PopupChangeHead>(*this)] {
                                                            client.request().send(ChangeHeadByGold{head});
                                                            if (self) self->removeFromParent();
                                                        }));
}

} // namespace vz
