/*
 * Shows the alliance store's candidates and rebuilds the whole list whenever they or the search
 * change. Both listeners first change the store and then call createLordTableView, which reads the
 * store afresh, so the list has no state of its own but its scroll position. The search button
 * fetches candidates from the server, while the return key in the search line only filters those
 * already held.
 */
#include "view/alliance/SceneUnionInvite.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "protocol/AllianceMessages.h"
#include "view/alliance/SearchFilter.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <vector>

namespace vz {

namespace {

constexpr double ROW_HEIGHT = 216;
// Sets where the right half of a row begins: in a list 640 wide, at 640 - 300 = 340.
constexpr double HALF_WIDTH = 300;

} // namespace

// The list and the search line are looked up inside root_, so root_ has to stay declared ahead of
// them in the class. The last step draws what the store already holds, without sending a request.
SceneUnionInvite::SceneUnionInvite(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_UnionInvite"))),
      list_(root_.widget<ListView>("list_invite")), search_(root_.widget<TextField>("field_search")) {
    setName("inviteLords");
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(client.texts()[Text::inviteLords]));
    root_.widget<Node>("btn_confirm").removeFromParent();
    // A caption of the list rather than a way anywhere.
    root_.widget<Button>("btn_noticeInvite").setEnabled(false);
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    client.layouts().stretch(list_);

    addClickListener1(
        root_.widget<Button>("btn_search"), [this] { client_.request().send(GetPlayersWithoutAlliance{}); }, audio);
    search_.onReturn([this] { createLordTableView(); });
    keep(listenTo<GetPlayersWithoutAlliance>(
        client.events(),
        [this](const GetPlayersWithoutAlliance::Answer& answer) {
            client_.stores().alliance().setInviteMember(answer.users);
            createLordTableView();
        },
        this));
    // The lord asked about is named by the command itself, so a second tap on him takes off nobody else.
    keep(listenTo<InviteToAlliance>(
        client.events(),
        [this](const InviteToAlliance::Answer&, const InviteToAlliance* asked) {
            // Without the command there is no telling which lord was invited, and the list stays
            // as it is.
            if (asked == nullptr) return;
            client_.stores().alliance().removeInviteMember(asked->uid);
            createLordTableView();
        },
        this));
    createLordTableView();
}

void SceneUnionInvite::createLordTableView() {
    // Read before the rows are removed and put back at the end, so that a rebuild after an
    // invitation keeps the player's place in the list.
    const double offset = list_.contentOffset().y;
    list_.removeAllItems();
    std::vector<InviteCandidate> shown;
    for (const InviteCandidate& lord : client_.stores().alliance().getInviteMember()) {
        // Matches are gathered first, so that rows pair up lords who show and a filtered one
        // leaves no gap.
        if (matchesSearch(lord.nick, search_.text())) shown.push_back(lord);
    }
    // Counts the lords who match the search, not all those in the store.
    root_.widget<TextBox>("txt_price").setText(std::to_string(shown.size()));
    const TextTable& texts = client_.texts();
    Audio& audio = client_.engine().audio();
    // Five lords give rows starting at 0, 2 and 4; the inner bound is then min(6, 5), so the last
    // row holds a single lord, on the left. An empty result makes no rows.
    for (std::size_t first = 0; first < shown.size(); first += 2) {
        auto row = std::make_unique<Node>();
        row->setContentSize({list_.contentSize().width, ROW_HEIGHT});
        for (std::size_t index = first; index < std::min(first + 2, shown.size()); ++index) {
            const InviteCandidate& lord = shown[index];
            auto half = client_.layouts().loadNode("layout/Node_UnionInvite");
            half->widget<TextBox>("txt_name").setText(lordName(lord.nick));
            half->widget<TextBox>("txt_zhandouli").setText(std::string(texts[Text::powerHeading]));
            half->widget<TextBox>("txt_num").setText(formatNumber(lord.power));
            half->widget<ImageView>("img_korvan").setPicture(portraitPicture(lord.head, PortraitSize::large));
            half->setPosition({index == first ? 0 : list_.contentSize().width - HALF_WIDTH, 3});
            // Copied because `lord` refers into `shown`, which is gone by the time anyone taps.
            const std::int64_t uid = lord.uid;
            addClickListener2(
                *half, [this, uid] { client_.request().send(InviteToAlliance{uid}); }, audio);
            row->addChild(std::move(half));
        }
        list_.pushBack(std::move(row));
    }
    list_.arrange();
    list_.setContentOffset({0, offset});
}

} // namespace vz
