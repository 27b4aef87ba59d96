/*
 * Draws a folder's mails as one long list and keeps it in step with the store. The constructor
 * lays out the page and registers the answers for deleting, marking read and paging; a derived
 * class then calls fill, which hands each record to its addMail. A pull past the end runs pulled,
 * which asks for the page after the last mail held, and pageArrived stores that page and appends
 * its blocks. paging_ links the two, so that one request is out at a time.
 */
#include "view/mail/SceneMailFeed.h"

#include "app/Click.h"
#include "app/PositionLine.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MailMessages.h"
#include "view/mail/MailFolders.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr double BAR_HEIGHT = 100;
constexpr double PICTURE_HEIGHT = 150;
/// The space between one mail's blocks and the next's.
constexpr double MAIL_SPACE = 50;
/// How far past the end the feed must be pulled for an older page.
constexpr double PULL_FOR_PAGE = 200;

} // namespace

SceneMailFeed::SceneMailFeed(Client& client, int folder, std::optional<Text> deleteLabel)
    : SceneBase(client.platform()), client_(client), folder_(folder),
      layout_(addChild(client.layouts().loadScene("layout/Scene_Mail"))), list_(layout_.widget<ListView>("list_mail")),
      link_(client) {
    const std::optional<Text> name = folderName(folder);
    setUpPageHeader(layout_, *this, client.engine().audio(), name ? std::string(client.texts()[*name]) : "");
    auto& ground = layout_.widget<Node>("img_listBg");
    client.layouts().stretch(list_);
    client.layouts().stretch(ground);
    // The delete button stands below the parchment, the feed's picture across its top.
    ground.setPosition({ground.position().x, ground.position().y + BAR_HEIGHT});
    ground.setContentSize({ground.contentSize().width, ground.contentSize().height - BAR_HEIGHT});
    list_.setPosition({list_.position().x, list_.position().y + BAR_HEIGHT});
    // The list is raised by 100 and shortened by 250, so its top comes down by 150, the room the
    // picture takes.
    list_.setContentSize({list_.contentSize().width, list_.contentSize().height - BAR_HEIGHT - PICTURE_HEIGHT});
    auto& picture = layout_.add<ImageView>(client.widgets());
    picture.setPicture("ui/img_mailMonster.png");
    // The picture hangs from the middle of its top edge. The margin of 8 above it and its height
    // of 142 make up the 150 taken from the list.
    picture.setAnchor({0.5, 1});
    picture.setContentSize({list_.contentSize().width, PICTURE_HEIGHT - 8});
    picture.setPosition(
        {ground.position().x + ground.contentSize().width / 2, ground.position().y + ground.contentSize().height - 8});

    auto& bar = layout_.addChild(client.layouts().loadNode("layout/Node_MailDeleteBtn"));
    bar.setName("node_delete");
    bar.setAnchor({0.5, 0.5});
    bar.setPosition({layout_.contentSize().width / 2, ground.position().y - BAR_HEIGHT / 2 - 4});
    if (deleteLabel) bar.widget<TextBox>("txt_delete").setText(std::string(client.texts()[*deleteLabel]));
    addClickListener1(
        bar.widget<Button>("btn_delete"), [this] { client_.request().send(DeleteFolder{folder_}); },
        client.engine().audio());
    keep(listenTo<DeleteFolder>(
        client.events(),
        [this](const DeleteFolder::Answer&, const DeleteFolder* asked) {
            // The folder is read from the request, so answers to deletions in other folders are
            // passed over.
            if (!asked || asked->type != folder_) return;
            client_.stores().mail().deleteByType(folder_);
            close();
        },
        this));

    EmailProxy& mail = client.stores().mail();
    // With no count, or a count of 0, nothing is sent and no listener is needed.
    if (const UnreadCount* unread = mail.unread(folder); unread && unread->num > 0) {
        client.request().send(MarkFolderRead{folder});
        keep(listenTo<MarkFolderRead>(
            client.events(),
            [this](const MarkFolderRead::Answer&, const MarkFolderRead* asked) {
                if (!asked || asked->type != folder_) return;
                EmailProxy& store = client_.stores().mail();
                // The records and the count are two separate things in the store, and both must
                // change for the rows and the folder list to agree.
                store.makeReadByType(folder_);
                if (UnreadCount* count = store.unread(folder_)) count->num = 0;
            },
            this));
    }
    // Only a folder that had more when the feed opened is paged; what a later page elsewhere says is not asked.
    if (!mail.haveMore(folder)) return;
    list_.onScroll([this] { pulled(); });
    keep(listenTo<GetMailsByType>(
        client.events(),
        [this](const GetMailsByType::Answer& answer, const GetMailsByType* asked) {
            // A request with an id asks for an older page; one without is a folder's first page,
            // which the mailbox screen handles.
            if (asked && asked->type == folder_ && asked->id) pageArrived(answer.mails);
        },
        this));
}

// Must not be called from this class's constructor: addMail is pure virtual and exists only once
// the derived part is being built.
void SceneMailFeed::fill() {
    addMails(client_.stores().mail().getData(folder_));
}

void SceneMailFeed::addMails(std::span<const MailRecord> mails) {
    for (const MailRecord& mail : mails) {
        // The flag outlives one call, so the first mail of a later page is also set apart from the
        // one above. Three mails get two spaces; two more add two.
        if (drawnOne_) {
            auto space = std::make_unique<Node>();
            space->setContentSize({list_.contentSize().width, MAIL_SPACE});
            list_.pushBack(std::move(space));
        }
        drawnOne_ = true;
        addMail(mail);
    }
}

LayoutRoot& SceneMailFeed::addBlock(std::string_view layout) {
    return list_.pushBack(client_.layouts().loadNode(layout));
}

void SceneMailFeed::showTile(TextBox& label, int x, int y) {
    label.setText(fmt::format("X:{} Y:{}", x, y));
    drawPositionLine(label, x, y, client_.director(), client_.engine().audio(), &link_);
}

void SceneMailFeed::pulled() {
    // Scrolling calls this again and again during one pull. The flag stays up until pageArrived
    // lowers it, so the pull sends one request.
    if (paging_) return;
    const auto& mails = client_.stores().mail().getData(folder_);
    // An empty folder has no last mail whose id could be sent.
    if (mails.empty()) return;
    // If the range ends at 0, an offset of 200 asks for nothing and 201 does.
    if (list_.contentOffset().y - list_.offsetRange().top() <= PULL_FOR_PAGE) return;
    paging_ = true;
    client_.request().send(GetMailsByType{.type = folder_, .id = mails.back().id});
}

void SceneMailFeed::pageArrived(std::span<const MailRecord> page) {
    EmailProxy& mail = client_.stores().mail();
    mail.addPage(folder_, page);
    paging_ = false;
    // Measured before the new blocks are added, to learn what share of the feed is old. Only the
    // new page is drawn; earlier blocks stay as they are.
    const double before = list_.innerSize().height;
    addMails(page);
    const double after = list_.innerSize().height;
    // The height is a divisor below, so an empty feed ends here.
    if (after <= 0) return;
    // The blocks seen last stay near the foot of the view, with the new ones below.
    const Rect range = list_.offsetRange();
    // A feed growing from 3000 to 4000 has a share of 0.75. With offsets from -3000 to 0 it is set
    // to -750, a little above the end. An empty page gives a share of 1 and returns the feed to
    // its end.
    const double share = before / after;
    list_.setContentOffset({list_.contentOffset().x, range.y + (range.top() - range.y) * share});
}

} // namespace vz
