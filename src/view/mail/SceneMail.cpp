/*
 * Lists the mail folders and leads into each one. fill builds a row for each entry of MAIL_FOLDERS
 * whenever the screen is entered; a tap goes to tapped, which opens a folder already fetched or
 * sends GetMailsByType. The listener set up in the constructor stores the answer and calls open
 * for the folder still awaited, so both ways in end at the same switch.
 */
#include "view/mail/SceneMail.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/MailFolders.h"
#include "view/mail/SceneEmailFightMonster.h"
#include "view/mail/SceneEmailFish.h"
#include "view/mail/SceneEmailGather.h"
#include "view/mail/SceneMailSecond.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {

SceneMail::SceneMail(Client& client)
    : SceneBase(client.platform()), client_(client), layout_(addChild(client.layouts().loadScene("layout/Scene_Mail"))),
      list_(layout_.widget<ListView>("list_mail")) {
    setName("mail");
    setUpPageHeader(layout_, *this, client.engine().audio(), std::string(client.texts()[Text::mail]));
    client.layouts().stretch(list_);
    client.layouts().stretch(layout_.widget<Node>("img_listBg"));
    keep(listenTo<GetMailsByType>(
        client.events(),
        [this](const GetMailsByType::Answer& answer, const GetMailsByType* asked) {
            // Further pages belong to the screens above, which alone hear them.
            if (!asked || asked->id) return;
            // The page is stored and the folder marked as requested before awaited_ is checked.
            // Tap folder 1, then 2: when the page of 1 comes it is kept without opening, and a
            // later tap on 1 opens at once.
            EmailProxy& mail = client_.stores().mail();
            mail.addPage(asked->type, answer.mails);
            mail.setRequested(asked->type);
            if (awaited_ != asked->type) return;
            awaited_.reset();
            open(asked->type);
        },
        this));
}

void SceneMail::onEnter() {
    SceneBase::onEnter();
    fill();
}

void SceneMail::fill() {
    list_.removeAllItems();
    Audio& audio = client_.engine().audio();
    for (const MailFolder& folder : MAIL_FOLDERS) {
        auto& row = list_.pushBack(client_.layouts().loadNode("layout/Node_Mail"));
        row.setName(fmt::format("folder{}", folder.type));
        row.widget<ImageView>("img_mailInfo").setPicture(fmt::format("icon/email_{}.png", folder.type));
        row.widget<TextBox>("txt_title").setText(std::string(client_.texts()[folder.name]));
        const UnreadCount* unread = client_.stores().mail().unread(folder.type);
        // A folder without a count is treated as 0 and shows no unread mark.
        const std::int64_t count = unread ? unread->num : 0;
        row.widget<Node>("img_unread").setVisible(count > 0);
        row.widget<TextBox>("txt_num").setText(formatNumber(count));
        addClickListener2(
            row, [this, type = folder.type] { tapped(type); }, audio, list_.worldBox());
    }
}

void SceneMail::tapped(int folder) {
    EmailProxy& mail = client_.stores().mail();
    if (mail.hasRequested(folder)) return open(folder);
    // A second tap on the awaited folder sends nothing more while its page is on the way.
    if (awaited_ == folder) return;
    awaited_ = folder;
    client_.request().send(GetMailsByType{.type = folder});
}

void SceneMail::open(int folder) {
    Director& director = client_.director();
    // Folders 5, 6 and 7 have screens of their own that take no number; the rest share one list
    // screen, which is told the folder.
    switch (folder) {
    case 5: director.push(std::make_unique<SceneEmailGather>(client_)); break;
    case 6: director.push(std::make_unique<SceneEmailFightMonster>(client_)); break;
    case 7: director.push(std::make_unique<SceneEmailFish>(client_)); break;
    default: director.push(std::make_unique<SceneMailSecond>(client_, folder)); break;
    }
}

} // namespace vz
