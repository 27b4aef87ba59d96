/*
 * Fills the page from the summary handed to the constructor, so nothing is asked of the server
 * until a button is tapped. The taps send commands and do nothing else; the answers come back over
 * the client's event bus to the two listeners kept here, which fill the stores and move the player
 * on.
 */
#include "view/alliance/SceneUnionInfo.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/AllianceMessages.h"
#include "view/alliance/AllianceMoves.h"
#include "view/alliance/SceneUnionMember.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

namespace vz {

SceneUnionInfo::SceneUnionInfo(Client& client, AllianceSummary alliance)
    : SceneBase(client.platform()), client_(client), alliance_(std::move(alliance)) {
    setName("allianceInfo");
    auto& root = addChild(client.layouts().loadScene("layout/Scene_UnionDetail"));
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root, *this, audio, std::string(texts[Text::allianceInfo]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    root.widget<ImageView>("img_unionFlag").setPicture(allianceFlagPicture(alliance_.flag));
    root.widget<TextBox>("txt_unionName").setText(lordName(alliance_.name));
    root.widget<TextBox>("txt_unionOwner")
        .setText(std::string(texts[Text::allianceLeader]) + lordName(alliance_.leader_nick));
    // Member count and power share one text box, set apart by three spaces.
    root.widget<TextBox>("txt_unionNumbers")
        .setText(texts.format<Text::allianceMemberCount>(alliance_.member_num) + "   " +
                 texts.format<Text::alliancePower>(formatNumber(alliance_.power)));
    // Alliances have no message board, and leaders take no letters, yet.
    root.widget<Button>("btn_comment").setEnabled(false);
    root.widget<Button>("btn_chatOwner").setEnabled(false);

    // The lambdas below keep this id by value, both to name the alliance in a command and to
    // recognise the answer to it.
    const std::int64_t aid = alliance_.aid;
    addClickListener1(
        root.widget<Button>("btn_members"), [this, aid] { client_.request().send(GetAllianceMembers{aid}); }, audio);
    addClickListener1(
        root.widget<Button>("btn_join"), [this, aid] { client_.request().send(ApplyToAlliance{aid}); }, audio);
    keep(listenTo<GetAllianceMembers>(
        client.events(),
        [this, aid](const GetAllianceMembers::Answer& answer, const GetAllianceMembers* asked) {
            // The listener hears answers of this type whoever asked, so one counts only if its
            // command is known and named this alliance. With alliance 9 on the page, an answer
            // about alliance 7 is dropped.
            if (asked == nullptr || asked->aid != aid) return;
            // Comes before the push, because SceneUnionMember builds its list from the member
            // store in its constructor.
            takeMembers(client_, aid, answer.user);
            client_.director().push(std::make_unique<SceneUnionMember>(client_));
        },
        this));
    keep(listenTo<ApplyToAlliance>(
        client.events(),
        [this](const ApplyToAlliance::Answer& answer) {
            // An answer that adds nobody, or that carries no alliance, leaves the page as it is.
            if (!answer.added || !answer.alliance) return;
            client_.stores().alliance().setMembers(answer.alliance_members);
            enterAlliance(client_, answer.alliance->aid);
        },
        this));
}

} // namespace vz
