/*
 * Builds the common parts of a mail's screen and keeps the mail store in step with what is done
 * there. The constructor lays out the page, adds the Delete button and, for an unread mail, asks
 * for it to be marked read; the store changes only when the answers come. Derived screens then
 * append blocks to the list and buttons to the bar. The record is looked up by id and folder
 * whenever it is needed.
 */
#include "view/mail/SceneMailDetail.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/MailFolders.h"
#include "view/parts/PageHeader.h"

#include <algorithm>

namespace vz {
namespace {

/// The bar of buttons under the list.
constexpr double BAR_HEIGHT = 100;
constexpr double BUTTON_GAP = 24;

} // namespace

SceneMailDetail::SceneMailDetail(Client& client, const MailRecord& mail)
    : SceneBase(client.platform()), client_(client), id_(mail.id), folder_(mail.type),
      layout_(addChild(client.layouts().loadScene("layout/Scene_Mail"))), list_(layout_.widget<ListView>("list_mail")),
      bar_(layout_.add<Node>()) {
    setName("mailDetail");
    // A folder number without a name gets an empty heading.
    const std::optional<Text> name = folderName(folder_);
    setUpPageHeader(layout_, *this, client.engine().audio(), name ? std::string(client.texts()[*name]) : "");
    auto& ground = layout_.widget<Node>("img_listBg");
    client.layouts().stretch(list_);
    client.layouts().stretch(ground);
    // The buttons stand below the parchment, which gives up the bar's height at its foot.
    for (Node* shortened : {static_cast<Node*>(&list_), &ground}) {
        shortened->setPosition({shortened->position().x, shortened->position().y + BAR_HEIGHT});
        shortened->setContentSize({shortened->contentSize().width, shortened->contentSize().height - BAR_HEIGHT});
    }
    bar_.setName("node_buttons");
    // The width must be set before the first addButton, since arrangeButtons divides it among the
    // buttons.
    bar_.setContentSize({layout_.contentSize().width, BAR_HEIGHT});
    // The ground has been raised already. If it stood at 40 it is now at 140, so the bar starts at
    // 36 and ends at 136, 4 below the parchment.
    bar_.setPosition({0, ground.position().y - BAR_HEIGHT - 4});

    addButton("node_delete", Text::deleteMail, "button/btn_red.png",
              [this] { client_.request().send(DeleteMail{id_}); });
    keep(listenTo<DeleteMail>(
        client.events(),
        [this](const DeleteMail::Answer& answer) {
            if (answer.id != id_) return;
            // The mail leaves the store before the screen closes, because the list beneath reads
            // the store again when it is entered.
            client_.stores().mail().deleteOneMailById(folder_, id_);
            close();
        },
        this));
    if (mail.read_status != 0) return;
    client.request().send(MarkMailRead{id_});
    keep(listenTo<MarkMailRead>(
        client.events(),
        [this](const MarkMailRead::Answer&, const MarkMailRead* asked) {
            if (!asked || asked->id != id_) return;
            MailRecord* shown = this->mail();
            // The mail may have left the folder or been marked meanwhile. Checking the status
            // keeps the unread count from dropping twice for one mail.
            if (!shown || shown->read_status != 0) return;
            shown->read_status = 1;
            if (UnreadCount* unread = client_.stores().mail().unread(folder_))
                unread->num = std::max<std::int64_t>(0, unread->num - 1);
        },
        this));
}

// Searches the folder by id on each call. The pointer leads into the folder's vector, so use it at
// once and don't keep it across anything that adds or removes mails.
MailRecord* SceneMailDetail::mail() const {
    auto& mails = client_.stores().mail().getData(folder_);
    const auto found = std::ranges::find(mails, id_, &MailRecord::id);
    return found == mails.end() ? nullptr : &*found;
}

LayoutRoot& SceneMailDetail::addBlock(std::string_view layout) {
    return list_.pushBack(client_.layouts().loadNode(layout));
}

void SceneMailDetail::addBanner(std::string heading, std::int64_t time) {
    auto& banner = addBlock("layout/Node_MailGeneralBanner");
    banner.widget<Node>("txt_coordinate").setVisible(false);
    banner.widget<TextBox>("txt_totalArmy").setText(std::move(heading));
    banner.widget<TextBox>("txt_date").setText(SystemProxy::formatDate(time));
}

void SceneMailDetail::addBody(std::string text) {
    constexpr double PADDING = 32;
    // Sized before it joins the list, which places its items by their heights.
    auto body = client_.layouts().loadNode("layout/Node_MailDetailsText");
    auto& words = body->widget<TextBox>("txt_mailContent");
    // The text goes in before the height is read, as the block is sized from it. Words 200 high
    // give a block of 232, with the text placed at 216, half the padding under the top.
    words.setText(std::move(text));
    body->setContentSize({body->contentSize().width, words.contentSize().height + PADDING});
    words.setPosition({words.position().x, body->contentSize().height - PADDING / 2});
    list_.pushBack(std::move(body));
}

// The list owns the empty row; the caller gets a reference to fill.
Node& SceneMailDetail::addRow(double height) {
    auto row = std::make_unique<Node>();
    row->setContentSize({list_.contentSize().width, height});
    return list_.pushBack(std::move(row));
}

Button& SceneMailDetail::addButton(std::string_view name, Text label, std::string_view picture,
                                   std::function<void()> tapped) {
    auto& piece = bar_.addChild(client_.layouts().loadNode("layout/Node_MailDeleteBtn"));
    piece.setName(std::string(name));
    auto& button = piece.widget<Button>("btn_delete");
    button.setPictures(std::string(picture));
    piece.widget<TextBox>("txt_delete").setText(std::string(client_.texts()[label]));
    addClickListener1(button, std::move(tapped), client_.engine().audio());
    // Each new button moves and scales the ones already there, so the bar is laid out again as a
    // whole.
    arrangeButtons();
    return button;
}

void SceneMailDetail::arrangeButtons() {
    // The only caller has just added a piece, so the count used as a divisor is at least 1.
    const auto& pieces = bar_.children();
    const double width = bar_.contentSize().width;
    // In a bar 720 wide, one button gets a step of 264 and its centre at 360. Three get a step of
    // 240 and centres at 120, 360 and 600; a piece 240 wide is then scaled to 0.9.
    const double step = std::min(width / static_cast<double>(pieces.size()), 240.0 + BUTTON_GAP);
    const double first = (width - step * static_cast<double>(pieces.size())) / 2 + step / 2;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        Node& piece = *pieces[index];
        piece.setAnchor({0.5, 0.5});
        piece.setPosition({first + step * static_cast<double>(index), BAR_HEIGHT / 2});
        // Three buttons share a phone's width: each gives up a little of its size rather than touch the next.
        piece.setScale(std::min(1.0, (step - BUTTON_GAP) / piece.contentSize().width));
    }
}

} // namespace vz
