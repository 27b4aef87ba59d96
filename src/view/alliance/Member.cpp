/*
 * Turns each button into one request about the member and changes nothing until the answer comes
 * back through the client's events. An answer regroups the member store, announces
 * GuildInfoUpdated and removes the popup. A kick also strikes the member from the allies, and a
 * handover of the leadership can change several members at once.
 */
#include "view/alliance/Member.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/Listener.h"
#include "protocol/AllianceMessages.h"
#include "view/base/Client.h"
#include "view/base/MapView.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

namespace vz {

Member::Member(Client& client, AllianceMember member) : client_(client), member_(std::move(member)) {
    setName("member");
    auto& root = addChild(client.layouts().loadLayer("layout/Layer_Member"));
    holdTouchesOn(root.widget<Node>("panel"));
    root.widget<ImageView>("img_inviteKorvanB").setPicture(portraitPicture(member_.head, PortraitSize::large));
    root.widget<TextBox>("txt_name").setText(lordName(member_.nick));

    Audio& audio = client.engine().audio();
    Request& request = client.request();
    // The button handlers capture this copy and the request alone, so they read nothing from the
    // popup.
    const std::int64_t uid = member_.uid;
    addClickListener1(
        root.widget<Button>("btn_rUp"), [&request, uid] { request.send(PromoteMember{uid}); }, audio);
    addClickListener1(
        root.widget<Button>("btn_rDown"), [&request, uid] { request.send(DemoteMember{uid}); }, audio);
    addClickListener1(
        root.widget<Button>("btn_kick"), [&request, uid] { request.send(KickMember{uid}); }, audio);
    addClickListener1(
        root.widget<Button>("btn_transfer"), [&request, uid] { request.send(AssignLeader{uid}); }, audio);

    // Promotion, demotion and kick share this handler, since each answer names one uid and its new
    // rank. Removal comes last, after the final use of client_.
    const auto moved = [this](const MemberRank& answer) {
        updateMember(answer.uid, answer.alv);
        client_.events().dispatch(GuildInfoUpdated{});
        removeFromParent();
    };
    keep(listenTo<PromoteMember>(client.events(), moved, this));
    keep(listenTo<DemoteMember>(client.events(), moved, this));
    keep(listenTo<KickMember>(
        client.events(),
        [this, moved](const MemberRank& answer) {
            // A kicked member is an ally no more, on the map as anywhere.
            client_.stores().alliance().removeAlly(answer.uid);
            if (MapView* map = client_.map()) map->updateWorld();
            moved(answer);
        },
        this));
    keep(listenTo<AssignLeader>(
        client.events(),
        [this](const AssignLeader::Answer& answer) {
            for (const MemberRank& changed : answer.users) updateMember(changed.uid, changed.alv);
            client_.stores().members().unionTransfer(client_.stores().user().getUid().value_or(0));
            client_.events().dispatch(GuildInfoUpdated{});
            removeFromParent();
        },
        this));
}

void Member::updateMember(std::int64_t uid, int alv) {
    UnionMemberProxy& members = client_.stores().members();
    const AllianceMember* found = members.getMemberByUid(uid);
    // A uid that the store does not hold is passed over.
    if (found == nullptr) return;
    // The change is made on a copy, so the store still has the old entry when updateUnionLevel
    // gets both ranks. Going from 2 to 3, it receives 2, 3 and a copy that already says 3; a new
    // rank of 0 takes the member out.
    AllianceMember moved = *found;
    const int old = moved.alv;
    moved.alv = alv;
    members.updateUnionLevel(old, alv, moved);
}

} // namespace vz
