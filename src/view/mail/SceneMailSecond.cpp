#include "view/mail/SceneMailSecond.h"

#include "app/Click.h"
#include "engine/scene/Director.h"
#include "model/SystemProxy.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/MailFolders.h"
#include "view/mail/MailText.h"
#include "view/mail/SceneEmailAlliance.h"
#include "view/mail/SceneEmailChat.h"
#include "view/mail/SceneEmailSystem.h"
#include "view/mail/SceneEmailWar.h"
#include "view/parts/PageHeader.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {
namespace {

constexpr int PERSONAL = 1;
/// The most characters of a letter's title that its row has room for, beside the date.
constexpr std::size_t ROW_HEADING = 16;
constexpr double ROW_HEIGHT = 124;
constexpr double FOOTER_HEIGHT = 72;
/// How far past the end the list must be pulled for the next page.
constexpr double PULL_FOR_PAGE = 150;

/// A row of the table: a mail, or the line under the last one.
struct MailCell : Node {
    LayoutRoot* mail = nullptr;
    LayoutRoot* more = nullptr;
    std::size_t row = 0;
};

} // namespace

SceneMailSecond::SceneMailSecond(Client& client, int folder)
    : SceneBase(client.platform()), client_(client), folder_(folder),
      layout_(addChild(client.layouts().loadScene("layout/Scene_Mail"))),
      table_(layout_.add<TableView>(static_cast<TableSource&>(*this))),
      mails_(&client.stores().mail().getData(folder)) {
    setName("mailList");
    const std::optional<Text> name = folderName(folder);
    setUpPageHeader(layout_, *this, client.engine().audio(), name ? std::string(client.texts()[*name]) : "");
    auto& list = layout_.widget<ListView>("list_mail");
    client.layouts().stretch(list);
    client.layouts().stretch(layout_.widget<Node>("img_listBg"));
    // The layout's list stands for where the table goes; the table recycles its rows, which a list does not.
    list.setVisible(false);
    table_.setPosition(list.position());
    table_.setContentSize(list.contentSize());
    table_.onScroll([this] { pulled(); });
    keep(listenTo<GetMailsByType>(
        client.events(),
        [this](const GetMailsByType::Answer& answer, const GetMailsByType* asked) {
            if (!asked || asked->type != folder_ || !asked->id) return;
            client_.stores().mail().addPage(folder_, answer.mails);
            pageArrived(answer.mails.size());
        },
        this));
    keep(listenTo<GetMailDetail>(
        client.events(),
        [this](const GetMailDetail::Answer& answer, const GetMailDetail* asked) {
            if (asked) detailArrived(asked->id, answer.mail);
        },
        this));
}

void SceneMailSecond::onEnter() {
    SceneBase::onEnter();
    mails_ = &client_.stores().mail().getData(folder_);
    table_.reload();
}

std::size_t SceneMailSecond::rowCount() const {
    return mails_->size() + 1;
}

double SceneMailSecond::rowSize(std::size_t row) const {
    return row < mails_->size() ? ROW_HEIGHT : FOOTER_HEIGHT;
}

std::unique_ptr<Node> SceneMailSecond::makeCell() {
    auto cell = std::make_unique<MailCell>();
    cell->setContentSize({table_.contentSize().width, ROW_HEIGHT});
    cell->mail = &cell->addChild(client_.layouts().loadNode("layout/Node_MailList"));
    cell->more = &cell->addChild(client_.layouts().loadNode("layout/Node_MailMore"));
    addClickListener2(
        *cell->mail, [this, &cell = *cell] { tapped(cell.row); }, client_.engine().audio(), table_.worldBox());
    return cell;
}

void SceneMailSecond::fillCell(Node& node, std::size_t row) {
    auto& cell = static_cast<MailCell&>(node);
    cell.row = row;
    cell.mail->setName(fmt::format("mail{}", row));
    const bool isMail = row < mails_->size();
    cell.mail->setVisible(isMail);
    cell.more->setVisible(!isMail);
    if (isMail) return fillMail(*cell.mail, (*mails_)[row]);
    const bool more = client_.stores().mail().haveMore(folder_);
    cell.more->widget<TextBox>("txt_more")
        .setText(std::string(client_.texts()[more ? Text::pullForMail : Text::noMoreMail]));
}

void SceneMailSecond::fillMail(LayoutRoot& row, const MailRecord& mail) const {
    const std::optional<Text> title = mailRowTitle(mail.sub_type);
    auto& titleBox = row.widget<TextBox>("txt_title");
    // A letter from another lord has no kind that names it: it is headed by the title its writer gave it.
    titleBox.setText(title                 ? std::string(client_.texts()[*title])
                     : folder_ == PERSONAL ? mailHeading(mail, ROW_HEADING)
                                           : "");
    const bool unread = mail.read_status == 0;
    row.widget<Node>("img_unread").setVisible(unread);
    // The heading starts where the dot stands when there is none.
    titleBox.setPosition({unread ? 56.0 : 24.0, titleBox.position().y});
    row.widget<TextBox>("txt_time").setText(SystemProxy::formatDate(mail.time));
    row.widget<TextBox>("txt_preview").setText(mailPreview(mail, client_.texts(), client_.stores().alliance()));
    row.widget<Node>("img_gifs").setVisible(mail.reward_status == 1);
}

void SceneMailSecond::tapped(std::size_t row) {
    if (row >= mails_->size()) return;
    const MailRecord& mail = (*mails_)[row];
    if (mail.mail) return open(mail);
    // Only the last mail tapped opens when its detail comes; an earlier one keeps the detail it is sent.
    awaited_ = mail.id;
    client_.request().send(GetMailDetail{mail.id});
}

void SceneMailSecond::detailArrived(std::int64_t id, const MailDetail& detail) {
    auto& mails = client_.stores().mail().getData(folder_);
    const auto found = std::ranges::find(mails, id, &MailRecord::id);
    if (found == mails.end()) return;
    found->mail = detail;
    if (awaited_ != id) return;
    awaited_.reset();
    open(*found);
}

void SceneMailSecond::open(const MailRecord& mail) {
    Director& director = client_.director();
    switch (folder_) {
    case 1: director.push(std::make_unique<SceneEmailChat>(client_, mail)); break;
    case 2: director.push(std::make_unique<SceneEmailAlliance>(client_, mail)); break;
    case 3: director.push(std::make_unique<SceneEmailWar>(client_, mail)); break;
    case 4: director.push(std::make_unique<SceneEmailSystem>(client_, mail)); break;
    default: break;
    }
}

void SceneMailSecond::pulled() {
    if (paging_ || !table_.isDragging() || table_.contentOffset().y <= PULL_FOR_PAGE) return;
    EmailProxy& mail = client_.stores().mail();
    if (!mail.haveMore(folder_) || mails_->empty()) return;
    paging_ = true;
    client_.request().send(GetMailsByType{.type = folder_, .id = mails_->back().id});
}

void SceneMailSecond::pageArrived(std::size_t count) {
    paging_ = false;
    const double oldHeight = table_.innerSize().height;
    const double oldOffset = table_.contentOffset().y;
    mails_ = &client_.stores().mail().getData(folder_);
    table_.reload();
    if (count == 0) return;
    // The mails that were in view stay where they were; the new ones wait below.
    table_.setContentOffset({table_.contentOffset().x, oldHeight + oldOffset - table_.innerSize().height});
}

} // namespace vz
