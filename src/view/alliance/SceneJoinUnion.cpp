/*
 * Lists the alliances that the store holds and rebuilds all the rows in showAlliances, once at
 * opening and again for each search. A tap on a row pushes that alliance's page with its own copy
 * of the summary, and the confirming button opens the founding popup over this scene.
 */
#include "view/alliance/SceneJoinUnion.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/AllianceMessages.h"
#include "view/alliance/PopupCreateUnion.h"
#include "view/alliance/SceneUnionInfo.h"
#include "view/alliance/SearchFilter.h"
#include "view/base/Client.h"
#include "view/base/ZOrder.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

namespace vz {

SceneJoinUnion::SceneJoinUnion(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_UnionInvite"))),
      list_(root_.widget<ListView>("list_invite")), search_(root_.widget<TextField>("field_search")) {
    setName("joinAlliance");
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(client.texts()[Text::joinAlliance]));
    // The layout is loaded under the name Scene_UnionInvite and brings this button along; nothing
    // here handles it, so it is taken out.
    root_.widget<Node>("btn_noticeInvite").removeFromParent();
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    client.layouts().stretch(list_);

    // The server's list is asked for again, as it is elsewhere, but the search narrows the one already shown.
    addClickListener1(
        root_.widget<Button>("btn_search"),
        [this] {
            client_.request().send(GetSomeAlliances{});
            // The rows are drawn from the table as the store holds it at this moment.
            showAlliances();
        },
        audio);
    search_.onReturn([this] { showAlliances(); });
    addClickListener1(
        root_.widget<Button>("btn_confirm"), [this] { addChild(std::make_unique<PopupCreateUnion>(client_), Z_POPUP); },
        audio);
    showAlliances();
}

void SceneJoinUnion::showAlliances() {
    // Without this the rows would pile up: 10 shown and a search that matches 3 would leave 13.
    list_.removeAllItems();
    const TextTable& texts = client_.texts();
    Audio& audio = client_.engine().audio();
    for (const AllianceSummary& alliance : client_.stores().alliance().getAllianceTable()) {
        // The search compares the alliance's stored name, not the lordName form that the row
        // shows.
        if (!matchesSearch(alliance.name, search_.text())) continue;
        auto& row = list_.pushBack(client_.layouts().loadNode("layout/Node_JoinUnion"));
        row.widget<TextBox>("txt_unionName").setText(lordName(alliance.name));
        // An alliance that nobody leads yet names no leader.
        auto& owner = row.widget<TextBox>("txt_unionOwner");
        owner.setText(std::string(texts[Text::allianceLeader]) + lordName(alliance.leader_nick));
        owner.setVisible(!alliance.leader_nick.empty());
        // 12 members read as 12/50; the 50 is fixed here and does not come from the summary.
        row.widget<TextBox>("txt_korvanNum").setText(std::to_string(alliance.member_num) + "/50");
        row.widget<TextBox>("txt_zhanli").setText(formatNumber(alliance.power));
        row.widget<ImageView>("img_flag").setPicture(allianceFlagPicture(alliance.flag));
        // The handler captures the summary by value, because the loop variable refers to the
        // store's table, which may be replaced while the row is still on screen.
        addClickListener2(
            row, [this, alliance] { client_.director().push(std::make_unique<SceneUnionInfo>(client_, alliance)); },
            audio);
    }
    // Runs after the last row is in, and also when nothing matched and the list is empty.
    list_.arrange();
}

} // namespace vz
