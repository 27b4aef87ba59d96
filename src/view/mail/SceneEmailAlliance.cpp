/*
 * Shows an invitation to an alliance and sends the player's answer to it. The alliance is drawn at
 * once when the mail already holds it; otherwise it is asked for, stored in the mail and then
 * drawn, and the two buttons appear together with it. A button only sends its request: the mail is
 * deleted when the answer for it arrives, and the scene then enters the alliance or closes. For
 * other sub types nothing is added to what SceneMailDetail does.
 */
#include "view/mail/SceneEmailAlliance.h"

#include "app/Received.h"
#include "app/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/AllianceMessages.h"
#include "protocol/MailMessages.h"
#include "view/alliance/AllianceMoves.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

namespace vz {
namespace {

constexpr int INVITATION = 201;
constexpr int MEMBER_LIMIT = 50;

} // namespace

SceneEmailAlliance::SceneEmailAlliance(Client& client, const MailRecord& mail) : SceneMailDetail(client, mail) {
    setName("mailAlliance");
    if (mail.sub_type != INVITATION) return;
    if (mail.alliance) {
        initUnionInvite(*mail.alliance);
    } else {
        const std::optional<std::int64_t> aid = mail.mail ? mail.mail->content.lord.aid : std::nullopt;
        // An invitation that names no alliance has nothing to join; it can still be deleted.
        if (!aid) return;
        // Listening starts before the request goes out, so that its answer finds the listener.
        keep(listenTo<GetAlliance>(
            client.events(),
            [this](const GetAlliance::Answer& answer, const GetAlliance* asked) {
                // The mail is looked up again, as it may be gone by the time the answer comes. The
                // constructor's parameters hide the methods mail and client, hence the "this" in
                // these listeners.
                MailRecord* shown = this->mail();
                // Answers to requests for other alliances arrive here too, and are told apart by
                // the id that was asked for.
                if (!asked || !shown || !shown->mail || asked->aid != shown->mail->content.lord.aid) return;
                // Kept with the mail, so that it can be drawn without asking when it is opened
                // with this record again.
                shown->alliance = answer.alliance;
                initUnionInvite(answer.alliance);
            },
            this));
        client.request().send(GetAlliance{*aid});
    }
    keep(listenTo<AcceptAllianceInvite>(
        client.events(),
        [this](const AcceptAllianceInvite::Answer& answer) {
            // The answer may be about another invitation, which must neither delete this mail nor
            // leave this screen.
            if (answer.id != mailId()) return;
            this->client().stores().mail().deleteOneMailById(folder(), answer.id);
            enterAlliance(this->client(), answer.aid);
        },
        this));
    keep(listenTo<RejectAllianceInvite>(
        client.events(),
        [this](const RejectAllianceInvite::Answer& answer) {
            if (answer.id != mailId()) return;
            this->client().stores().mail().deleteOneMailById(folder(), answer.id);
            close();
        },
        this));
}

void SceneEmailAlliance::initUnionInvite(const AllianceSummary& alliance) {
    // A second answer for the same alliance would otherwise add another block and another pair of
    // buttons.
    if (drawn_) return;
    drawn_ = true;
    const TextTable& texts = client().texts();
    auto& invite = addBlock("layout/Node_MailUnionInvite");
    invite.widget<TextBox>("txt_unionName")
        .setText(fmt::format("({}) {}", lordName(alliance.shortName), lordName(alliance.name)));
    invite.widget<TextBox>("txt_zhanliValue").setText(shortNumber(static_cast<double>(alliance.power)));
    invite.widget<TextBox>("txt_memberValue").setText(fmt::format("{} / {}", alliance.member_num, MEMBER_LIMIT));
    invite.widget<TextBox>("txt_languageValue").setText("English");
    invite.widget<TextBox>("txt_chiefName").setText(fmt::format("Chief: {}", lordName(alliance.leader_nick)));
    invite.widget<TextBox>("txt_info").setText(std::string(texts[Text::inviteInfo]));
    invite.widget<TextBox>("txt_introduce").setText(std::string(texts[Text::inviteIntro]));
    invite.widget<ImageView>("img_nation").setPicture(flagPicture(alliance.flag));
    // The flag's number serves for both the picture and the nation's name; a number without a
    // nation leaves the name empty.
    const NationRow* nation = client().rules().nations.find(alliance.flag);
    invite.widget<TextBox>("txt_nationValue").setText(nation ? std::string(texts.get(nation->name)) : "");
    addButton("node_accept", Text::acceptInvite, "button/btn_green.png",
              [this] { client().request().send(AcceptAllianceInvite{mailId()}); });
    addButton("node_reject", Text::reject, "button/btn_red.png",
              [this] { client().request().send(RejectAllianceInvite{mailId()}); });
}

} // namespace vz
