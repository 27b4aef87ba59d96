/*
 * Lists the member store's groups as folding panels. Groups count from 1, so `group - 1` is the
 * index both into the store's data and into the list's items. The store keeps which groups are
 * open, while itemShowed_ records which have had their tiles built; tiles are made when a group is
 * first open and afterwards only hidden or shown. A GuildInfoUpdated event discards all panels and
 * builds them anew through addItems.
 */
#include "view/alliance/SceneUnionMember.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/Listener.h"
#include "view/alliance/Member.h"
#include "view/base/Client.h"
#include "view/base/ZOrder.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

namespace vz {

namespace {

// The name under which addMembers leaves a group's tiles and flip finds them again.
constexpr std::string_view TILES = "tiles";
constexpr double SHUT_ARROW = -90;
/// From the middle of the list to the middle of a tile on either side.
constexpr double TILE_OFFSET = 152;

// Ranks run against the groups: group 1 is LEADER, and group LEADER is rank 1. A group past LEADER
// would come out at 0 or below, so the caller checks for that first.
int rankOf(std::size_t group) {
    return UnionMemberProxy::LEADER + 1 - static_cast<int>(group);
}

} // namespace

// Two members share a row and an odd one takes a row to himself: five make (5 + 1) / 2 = 3 rows,
// so the open panel is 70 + 3 * 240 = 790 high. An open group without members is as high as a shut
// one.
double SceneUnionMember::panelHeight(std::size_t members, bool open) {
    const auto rows = static_cast<double>((members + 1) / 2);
    return HEADER_HEIGHT + (open ? TILE_ROW_HEIGHT * rows : 0);
}

SceneUnionMember::SceneUnionMember(Client& client)
    : SceneBase(client.platform()), client_(client),
      list_(addChild(client.layouts().loadScene("layout/Scene_UnionMember")).widget<ListView>("list_member")) {
    setName("allianceMembers");
    // Only the list is kept from the loaded layout, and the root is reached back through it. The
    // cast holds only while list_member is a direct child of that root.
    auto& root = static_cast<LayoutRoot&>(*list_.parent());
    setUpPageHeader(root, *this, client.engine().audio(), std::string(client.texts()[Text::allianceMembers]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    client.layouts().stretch(list_);
    listen<GuildInfoUpdated>(client.events(), [this](const GuildInfoUpdated&) {
        // Has to be cleared along with the panels. A group left in the set would be taken for
        // built, and flip would open its new panel without any tiles.
        itemShowed_.clear();
        list_.removeAllItems();
        addItems();
    });
    addItems();
}

void SceneUnionMember::addItems() {
    const auto& groups = client_.stores().members().getData();
    // Without data the list stays empty until a GuildInfoUpdated event calls this again.
    if (!groups) return;
    for (std::size_t group = 1; group <= groups->size(); ++group) {
        const std::size_t members = (*groups)[group - 1].size();
        const bool open = client_.stores().members().isOpen(group);
        auto panel = std::make_unique<Node>();
        // The height is set before the tiles and the header are placed, as both are measured down
        // from the panel's top.
        panel->setContentSize({list_.contentSize().width, panelHeight(members, open)});
        auto& header = panel->addChild(client_.layouts().loadNode("layout/Node_MemberLevel"));
        header.setName("header");
        fillHeader(header, group, members);
        addClickListener2(
            header.widget<Button>("btn_levelBg"), [this, group] { flip(group); }, client_.engine().audio());
        // `panel` has been moved from after this, so the rest works on the node that the list
        // returns.
        Node& added = list_.pushBack(std::move(panel));
        if (open) addMembers(added, group);
        // Positions count from the panel's bottom: in a panel 790 high the header sits at 720, in
        // a shut one at 0.
        header.setPosition({0, added.contentSize().height - HEADER_HEIGHT});
    }
    list_.arrange();
}

void SceneUnionMember::fillHeader(Node& header, std::size_t group, std::size_t members) {
    auto& layout = static_cast<LayoutRoot&>(header);
    // Groups beyond the known ranks show as rank 0, which also picks the picture.
    const int rank = group <= UnionMemberProxy::LEADER ? rankOf(group) : 0;
    layout.widget<TextBox>("txt_levelR1")
        .setText(std::string(client_.texts()[Text::allianceRank]) + std::to_string(rank));
    layout.widget<TextBox>("txt_num").setText(std::to_string(members));
    layout.widget<ImageView>("img_R1").setPicture(fmt::format("ui/img_R{}.png", rank));
    layout.widget<Node>("btn_spread").setRotation(client_.stores().members().isOpen(group) ? 0 : SHUT_ARROW);
}

void SceneUnionMember::addMembers(Node& panel, std::size_t group) {
    // Tells flip that the tiles exist, so that it toggles them next time instead of building them
    // again.
    itemShowed_.insert(group);
    // The data is used unchecked here; addItems and flip both make sure of it before they call.
    const auto& members = (*client_.stores().members().getData())[group - 1];
    // One parent for all the tiles lets flip hide or show the group in a single step.
    auto tiles = std::make_unique<Node>();
    tiles->setName(std::string(TILES));
    const double width = panel.contentSize().width;
    const double top = panel.contentSize().height - HEADER_HEIGHT;
    Audio& audio = client_.engine().audio();
    for (std::size_t index = 0; index < members.size(); ++index) {
        const AllianceMember& member = members[index];
        auto tile = client_.layouts().loadNode("layout/Node_UnionInvite");
        tile->widget<TextBox>("txt_name").setText(lordName(member.nick));
        tile->widget<TextBox>("txt_num").setText(formatNumber(member.power));
        tile->widget<ImageView>("img_korvan").setPicture(portraitPicture(member.head, PortraitSize::large));
        // The leader stands alone in the middle; the others two to a row, left and right.
        const double centre = group == 1 ? width / 2 : width / 2 + (index % 2 == 0 ? -1 : 1) * TILE_OFFSET;
        const double row = static_cast<double>(index / 2);
        // The first row hangs right under the header. In a panel 790 high `top` is 720, so row 0
        // lies at 720 - 240 + 15 = 495 and row 2 at 15.
        tile->setPosition({centre - tile->contentSize().width / 2, top - (row + 1) * TILE_ROW_HEIGHT + 15});
        const std::int64_t uid = member.uid;
        addClickListener2(
            *tile,
            [this, uid] {
                // Looked up again at the tap, since the store may have changed after the tile was
                // built; a member no longer there opens nothing.
                if (const AllianceMember* chosen = client_.stores().members().getMemberByUid(uid)) {
                    addChild(std::make_unique<Member>(client_, *chosen), Z_POPUP);
                }
            },
            audio);
        tiles->addChild(std::move(tile));
    }
    panel.addChild(std::move(tiles));
}

void SceneUnionMember::flip(std::size_t group) {
    UnionMemberProxy& store = client_.stores().members();
    const auto& groups = store.getData();
    if (!groups || group > groups->size()) return;
    store.flip(group);
    const bool open = store.isOpen(group);
    // Holds because addItems pushes one panel for each group, in order.
    Node& panel = *list_.item(group - 1);
    const std::size_t members = (*groups)[group - 1].size();
    panel.setContentSize({panel.contentSize().width, panelHeight(members, open)});
    Node* tiles = panel.find(TILES);
    if (open && !itemShowed_.contains(group)) {
        if (tiles != nullptr) tiles->removeFromParent();
        addMembers(panel, group);
    } else if (tiles != nullptr) {
        tiles->setVisible(open);
    }
    Node& header = *panel.find("header");
    // The panel's height has just changed, so the header moves to its new top; its arrow is then
    // turned by fillHeader.
    header.setPosition({0, panel.contentSize().height - HEADER_HEIGHT});
    fillHeader(header, group, members);
    list_.arrange();
}

} // namespace vz
