/*
 * Offers the player one way out of the alliance and carries it out when the server agrees. The
 * constructor looks up the player's own rank, lets exitFor choose, and dresses the one button, its
 * label and the note to suit. A tap only sends the command; leaveAlliance runs when the answer
 * arrives. The choice is made once, so a later change in the member store does not alter an open
 * page.
 */
#include "view/alliance/SceneUnionManager.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/AllianceMessages.h"
#include "view/alliance/AllianceMoves.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"

namespace vz {

// The leader gets dismissal whatever the count. Any other rank may leave while the count is above
// one: with 12 members the result is leave, with 1 or 0 it is none.
SceneUnionManager::Exit SceneUnionManager::exitFor(std::optional<int> rank, int members) {
    // Before the home screen's answers nothing is known: offering nothing is safer than a wrong way out.
    if (!rank) return Exit::none;
    if (*rank == UnionMemberProxy::LEADER) return Exit::dismiss;
    return members > 1 ? Exit::leave : Exit::none;
}

SceneUnionManager::SceneUnionManager(Client& client) : SceneBase(client.platform()), client_(client) {
    setName("allianceSettings");
    auto& root = addChild(client.layouts().loadScene("layout/Scene_UnionSetting"));
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root, *this, audio, std::string(texts[Text::allianceSettings]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    const std::string flag = allianceFlagPicture(client.stores().user().getUnionFlag());
    root.widget<Button>("btn_unionFlag").setPictures(flag);
    root.widget<ImageView>("img_flagBig").setPicture(flag);

    const UnionMemberProxy& members = client.stores().members();
    const std::optional<std::int64_t> uid = client.stores().user().getUid();
    // Null when the player's id is not known or the store has no member under it; either way
    // exitFor gets no rank and the button is hidden.
    const AllianceMember* own = uid ? members.getMemberByUid(*uid) : nullptr;
    const Exit exit = exitFor(own ? std::optional(own->alv) : std::nullopt, members.getUnionMembernums());
    auto& button = root.widget<Button>("btn_dissolution");
    auto& label = root.widget<TextBox>("txt_dissolution");
    auto& note = root.widget<TextBox>("txt_note");
    if (exit == Exit::leave) {
        label.setText(std::string(texts[Text::leaveAlliance]));
        note.setText(std::string(texts[Text::leavingNote]));
        addClickListener1(
            button, [this] { client_.request().send(LeaveAlliance{}); }, audio);
    } else if (exit == Exit::dismiss) {
        label.setText(std::string(texts[Text::dismissAlliance]));
        note.setText(std::string(texts[Text::dismissingNote]));
        addClickListener1(
            button, [this] { client_.request().send(DismissAlliance{}); }, audio);
    } else {
        button.setVisible(false);
    }
    // Both listeners are set whichever way out is offered, and both answers end in the same step.
    keep(listenTo<LeaveAlliance>(
        client.events(), [this](const LeaveAlliance::Answer&) { leaveAlliance(client_); }, this));
    keep(listenTo<DismissAlliance>(
        client.events(), [this](const DismissAlliance::Answer&) { leaveAlliance(client_); }, this));
}

} // namespace vz
