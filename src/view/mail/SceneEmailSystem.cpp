/*
 * Builds a system letter and handles the claiming of its attachments. The constructor lays out
 * banner, advisor, body and attachments for the two known sub types, then listens for answers to
 * claims. A click on the button sends the claim, and nothing changes on the screen or in the
 * stores until the answer arrives and claimed() books it. claim_ links the two halves and stays
 * null for a letter without attachments.
 */
#include "view/mail/SceneEmailSystem.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/MailMessages.h"
#include "view/base/Client.h"
#include "view/mail/MailText.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr int SYSTEM = 400;
constexpr int SYSTEM_GIFT = 401;
constexpr double ATTACHMENT_HEIGHT = 132;

} // namespace

SceneEmailSystem::SceneEmailSystem(Client& client, const MailRecord& mail) : SceneMailDetail(client, mail) {
    setName("mailSystem");
    if (mail.sub_type == SYSTEM || mail.sub_type == SYSTEM_GIFT) initSystemEmail(mail);
    keep(listenTo<ClaimMailReward>(
        client.events(),
        [this](const ClaimMailReward::Answer& answer, const ClaimMailReward* asked) {
            // Answers reach this listener for other mails too, so the request's id is compared
            // with this mail's; an answer without its request is ignored.
            if (asked && asked->id == mailId()) claimed(answer.reward);
        },
        this));
}

void SceneEmailSystem::initSystemEmail(const MailRecord& mail) {
    addBanner(mailHeading(mail), mail.time);

    auto& advisor = addBlock("layout/Node_MailGMIcon");
    advisor.widget<TextBox>("txt_name").setText(std::string(client().texts()[Text::advisor]));
    advisor.widget<ImageView>("img_avatar").setPicture("lords/advisor.png");

    addBody(mail.mail ? mailBody(mail.mail->content) : "");

    // A letter without rewards gets neither rows nor a claim button.
    if (mail.mail && !mail.mail->reward.empty()) addAttachments(mail.mail->reward);
}

void SceneEmailSystem::addAttachments(const std::vector<GoodsReward>& rewards) {
    // Two attachments share a row: three rewards give one row with the first and second, and one
    // with the third alone on the left.
    for (std::size_t first = 0; first < rewards.size(); first += 2) {
        Node& row = addRow(ATTACHMENT_HEIGHT);
        const double half = row.contentSize().width / 2;
        addAttachment(row, rewards[first], 0);
        if (first + 1 < rewards.size()) addAttachment(row, rewards[first + 1], half);
    }
    auto& claimRow = addBlock("layout/Node_SingleButton");
    claimRow.setName("btn_get");
    // Kept so that claimed() can disable the button later.
    claim_ = &claimRow.widget<Button>("btn_button");
    claimRow.widget<TextBox>("txt_button").setText(std::string(client().texts()[Text::claim]));
    const MailRecord* shown = mail();
    // Only a status of 1 leaves the button usable. Otherwise, or if the record can't be found, it
    // is disabled and gets no listener.
    if (!shown || shown->reward_status != 1) {
        claim_->setEnabled(false);
        return;
    }
    addClickListener1(
        *claim_,
        [this] {
            // The state is tested at the click, since claimed() may have disabled the button after
            // the listener was added.
            if (claim_->isEnabled()) client().request().send(ClaimMailReward{mailId()});
        },
        client().engine().audio());
}

void SceneEmailSystem::addAttachment(Node& row, const GoodsReward& reward, double x) {
    auto& piece = row.addChild(client().layouts().loadNode("layout/Node_MailAttachment"));
    piece.setPosition({x, 0});
    piece.widget<TextBox>("txt_num").setText(formatNumber(reward.num));
    auto& picture = piece.widget<ImageView>("img_item");
    auto& frame = piece.widget<ImageView>("img_itemBg");
    auto& name = piece.widget<TextBox>("txt_name");
    // Gold has its own picture, frame and name, so it returns before the goods lookup.
    if (reward.gold) {
        picture.setPicture("icon/icon_gold.png");
        frame.setPicture("goods/item_bg5.png");
        name.setText(std::string(client().texts()[Text::gold]));
        return;
    }
    // Goods that the tables lack still show how many came, in a plain frame.
    frame.setPicture("goods/item_bg1.png");
    const GoodsRow* goods = client().rules().goods.find(reward.gid);
    if (!goods) return;
    picture.setPicture(fmt::format("goods/{}.png", goods->icon));
    frame.setPicture(fmt::format("goods/item_bg{}.png", goods->color));
    name.setText(std::string(client().texts().get(goods->name)));
}

// Books what the answer granted, not what the letter listed. Setting the status to 2 makes the
// test for 1 in addAttachments() fail if the record is shown again.
void SceneEmailSystem::claimed(const std::vector<GoodsReward>& rewards) {
    if (claim_) claim_->setEnabled(false);
    if (MailRecord* shown = mail()) shown->reward_status = 2;
    UserProxy& user = client().stores().user();
    GoodsProxy& goods = client().stores().goods();
    for (const GoodsReward& reward : rewards) {
        if (reward.gold) {
            // The stores are given new totals, not differences: 100 gold and a reward of 50 pass
            // 150. Goods below work the same way.
            user.updateGold(user.getGold() + reward.num);
        } else {
            goods.updateGoodsNum(reward.gid, goods.getGoodsNum(reward.gid) + reward.num);
        }
    }
}

} // namespace vz
