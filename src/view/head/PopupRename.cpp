/*
 * Takes a new lord name, filters it as it is typed and sends it once the price alert calls back.
 * The confirm button runs check() and then opens the alert, whose callback sends ChangeNickByGold
 * and takes the popup down. The answer is not awaited here: SceneHead listens for it and stores
 * the new name and gold. The flag refused_ tells whether the box holds a name or the rule shown in
 * its place.
 */
#include "view/head/PopupRename.h"

#include "app/Click.h"
#include "config/LordName.h"
#include "config/Text.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/ProfileMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"

#include <string>

namespace vz {

namespace {

constexpr std::int64_t PRICE = 200;
constexpr Color3 REFUSED{255, 0, 0};

} // namespace

PopupRename::PopupRename(Client& client)
    : client_(client), box_(addChild(client.layouts().loadLayer("layout/Layer_ChangeNickname"))
                                .widget<TextField>("panel/field_nickname")) {
    setName("rename");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    // The layout added in the initializer list is the last child at this point, so it has to be
    // fetched before anything else is added.
    auto& root = static_cast<LayoutRoot&>(*children().back());
    root.widget<TextBox>("panel/txt_title").setText(std::string(texts[Text::renameTitle]));
    root.widget<TextBox>("panel/txt_cost").setText(std::to_string(PRICE));
    root.widget<TextBox>("panel/btn_confirm/txt_confirm").setText(std::string(texts[Text::changeName]));
    box_.setPlaceholder(std::string(texts[Text::namePlaceholder]));
    box_.setMaxLength(lordName::BOX_LENGTH);
    box_.onChange([this] {
        // The first edit after a refusal takes back what check() changed: the flag, the colour and
        // the length limit.
        if (refused_) {
            refused_ = false;
            box_.setColor(WHITE);
            box_.setMaxLength(lordName::BOX_LENGTH);
        }
        const std::string text = box_.text();
        // Written back only when cleaning took something out, so ordinary typing leaves the box
        // alone.
        if (const std::string cleaned = lordName::clean(text); cleaned != text) box_.setText(cleaned);
    });
    box_.onReturn([this] { (void)check(); });
    addClickListener1(
        root.widget<Button>("panel/btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root.widget<Button>("panel/btn_confirm"), [this] { confirm(); }, audio);
}

bool PopupRename::check() {
    // While the rule is shown the box holds no name, so a second confirm is refused too, even if
    // the rule's text would pass as one.
    if (!refused_ && lordName::isValid(box_.text())) return true;
    // The rule may be longer than a name.
    box_.setMaxLength(0);
    box_.setText(std::string(client_.texts()[Text::nameRule]));
    refused_ = true;
    box_.setColor(REFUSED);
    return false;
}

void PopupRename::confirm() {
    if (!check()) return;
    // Copied now, because the box may be gone when the alert calls back.
    const std::string nick = box_.text();
    // The alert lies beside the popup on the scene, and may outlive it.
    Client& client = client_;
    // The callback holds the client and the name themselves and reaches the popup only through a
    // handle that it tests first, so the request goes out even if the popup has closed meanwhile.
    Layer::addSelf(client.director(), AlertGold::create(client.screens(), "", client.texts()[Text::renamePrice], PRICE,
                                                        [&client, nick, self = Handle<PopupRename>(*this)] {
                                                            client.request().send(ChangeNickByGold{nick});
                                                            if (self) self->removeFromParent();
                                                        }));
}

} // namespace vz
