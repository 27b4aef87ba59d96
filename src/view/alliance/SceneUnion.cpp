/*
 * Shows what the stores know at once, then completes itself from two requests sent at the end of
 * the constructor, one for the alliance and one for its members. Their listeners update the stores
 * as well as the widgets, and the members answer also settles ownRank_, on which tapFlag depends.
 * The members and settings screens open on the tap, while the invite screen waits for its list of
 * players. A flag change asked for in the popup is applied here when its answer comes.
 */
#include "view/alliance/SceneUnion.h"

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
#include "view/alliance/PopupChangeUnionFlag.h"
#include "view/alliance/SceneUnionInvite.h"
#include "view/alliance/SceneUnionManager.h"
#include "view/alliance/SceneUnionMember.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

namespace vz {

SceneUnion::SceneUnion(Client& client)
    : SceneBase(client.platform()), client_(client), root_(addChild(client.layouts().loadScene("layout/Scene_Union"))),
      flag_(root_.widget<ImageView>("img_unionFlag")) {
    setName("alliance");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::alliance]));
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    // The stored flag stands in until the GetAlliance answer brings the current one.
    flag_.setPicture(allianceFlagPicture(client.stores().user().getUnionFlag()));
    addClickListener1(
        flag_, [this] { tapFlag(); }, audio);

    // The tap only asks; the listener for the answer, further down, opens the invite screen.
    addClickListener1(
        root_.widget<Button>("btn_invite"), [this] { client_.request().send(GetPlayersWithoutAlliance{}); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_members"),
        [this] { client_.director().push(std::make_unique<SceneUnionMember>(client_)); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_setting"),
        [this] { client_.director().push(std::make_unique<SceneUnionManager>(client_)); }, audio);
    // The alliance has no message board yet.
    root_.widget<Button>("btn_message").setEnabled(false);

    // The id is taken once, and the two listeners that follow accept only answers to requests for
    // it. If this is 5, an answer about alliance 7 is dropped, so another alliance's name or flag
    // does not land on this screen.
    const std::int64_t aid = client.stores().user().getAllianceId();
    keep(listenTo<GetAlliance>(
        client.events(),
        [this, aid](const GetAlliance::Answer& answer, const GetAlliance* asked) {
            if (asked == nullptr || asked->aid != aid) return;
            const AllianceSummary& alliance = answer.alliance;
            client_.stores().members().setUnionMemberNums(alliance.member_num);
            client_.stores().user().setUnionFlag(alliance.flag);
            flag_.setPicture(allianceFlagPicture(alliance.flag));
            const TextTable& texts = client_.texts();
            root_.widget<TextBox>("txt_unionName").setText(lordName(alliance.name));
            root_.widget<TextBox>("txt_slogan")
                .setText(std::string(texts[Text::allianceLeader]) + lordName(alliance.leader_nick));
            root_.widget<TextBox>("txt_time")
                .setText(texts.format<Text::allianceMemberCount>(alliance.member_num) + "   " +
                         texts.format<Text::alliancePower>(formatNumber(alliance.power)));
        },
        this));
    keep(listenTo<GetAllianceMembers>(
        client.events(),
        [this, aid](const GetAllianceMembers::Answer& answer, const GetAllianceMembers* asked) {
            if (asked == nullptr || asked->aid != aid) return;
            takeMembers(client_, aid, answer.user);
            // Has to follow takeMembers, which fills the store that getLevelByUid reads.
            ownRank_ = client_.stores().members().getLevelByUid(client_.stores().user().getUid().value_or(0));
        },
        this));
    keep(listenTo<GetPlayersWithoutAlliance>(
        client.events(),
        [this](const GetPlayersWithoutAlliance::Answer& answer) {
            // The players are stored before the push, so they are in place when SceneUnionInvite
            // is built.
            client_.stores().alliance().setInviteMember(answer.users);
            client_.director().push(std::make_unique<SceneUnionInvite>(client_));
        },
        this));
    keep(listenTo<SetAllianceFlag>(
        client.events(),
        [this](const SetAllianceFlag::Answer& answer) {
            // Gold and flag are both taken from the answer, not from the popup's price and choice,
            // so the stores follow what the server settled.
            client_.stores().user().updateGold(answer.gold);
            client_.stores().user().setUnionFlag(answer.flag);
            flag_.setPicture(allianceFlagPicture(answer.flag));
        },
        this));

    // Sent after the listeners are in place, so that no answer can come before there is someone to
    // hear it.
    client.request().send(GetAlliance{aid});
    client.request().send(GetAllianceMembers{aid});
}

void SceneUnion::tapFlag() {
    // Before the members answer ownRank_ is empty, and an empty optional differs from every rank,
    // so until then the leader gets this toast as well.
    if (ownRank_ != UnionMemberProxy::LEADER) return client_.showToast(client_.texts()[Text::onlyLeaderChangesFlag]);
    Layer::addSelf(client_.director(), std::make_unique<PopupChangeUnionFlag>(client_));
}

} // namespace vz
