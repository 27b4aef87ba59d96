/*
 * Shows one ranking answer as a page with the player's own place, two column headings and a
 * scrolling table. The scene is itself the table's source: the table asks it for the number of
 * rows, has makeCell() build cells and fillCell() write a row into one. The kind is fixed at
 * construction and picks the title, the headings, the cell layout and the fields read from each
 * entry, so these choices have to change together.
 */
#include "view/head/SceneRankDetail.h"

#include "app/Click.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PlayerText.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr double TABLE_WIDTH = 620;
// Taken off the design height to get the table's height: a design height of 1000 leaves 710, about
// five rows of 140.
constexpr double TABLE_SHORTER = 290;
/// From this place on the server counts no further.
constexpr std::int64_t COUNTED_PLACES = 100;

// The general title after the switch is reached only by a value outside the four kinds.
Text titleOf(SceneRankDetail::Kind kind) {
    switch (kind) {
    case SceneRankDetail::alliancePower: return Text::allianceRanking;
    case SceneRankDetail::castleLevel: return Text::castleRanking;
    case SceneRankDetail::lordPower: return Text::powerRanking;
    case SceneRankDetail::lordLevel: return Text::levelRanking;
    }
    return Text::rankings;
}

} // namespace

// The members are set in the order of their declaration, with the table last, so the ranking and
// the kind are in place when the table is given this scene as its source.
SceneRankDetail::SceneRankDetail(Client& client, Ranking ranking, Kind kind)
    : SceneBase(client.platform()), client_(client), ranking_(std::move(ranking)), kind_(kind),
      table_(addChild(client.layouts().loadScene("layout/Scene_UnionZhanliRank"))
                 .widget<Node>("node_table")
                 .add<TableView>(static_cast<TableSource&>(*this))) {
    setName("rankDetail");
    auto& root = static_cast<LayoutRoot&>(*children().front());
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root, *this, audio, std::string(texts[titleOf(kind)]));
    client.layouts().stretch(root.widget<Node>("img_listBg"));
    // Reads the member, because the parameter was moved from in the initializer list.
    root.widget<TextBox>("img_myRankBg/txt_myRank").setText(ownRank(texts, kind, ranking_.my_rank));
    addClickListener1(
        root.widget<Button>("img_myRankBg/btn_tip"),
        [this] { client_.showToast(client_.texts()[Text::rankingsRefresh]); }, audio);
    // The two power rankings show a power in the last column and the other two a level, which is
    // what fillCell() writes there.
    const bool byPower = kind == alliancePower || kind == lordPower;
    root.widget<TextBox>("img_typeBg/txt_name")
        .setText(std::string(texts[byPower ? Text::alliance : Text::lordHeading]));
    root.widget<TextBox>("img_typeBg/txt_zhanli")
        .setText(std::string(texts[byPower ? Text::powerHeading : Text::level]));
    // The size is set before the first reload, so the table is filled at its final height.
    table_.setContentSize({TABLE_WIDTH, client.director().designSize().height - TABLE_SHORTER});
    table_.reload();
}

// Place 99 is shown as it is and place 100 gets the plus. Only the alliance ranking treats zero or
// less as having no place; for the lords' rankings the number is printed as it came.
std::string SceneRankDetail::ownRank(const TextTable& texts, Kind kind, std::int64_t rank) {
    if (kind == alliancePower && rank <= 0) return std::string(texts[Text::noAlliance]);
    std::string line = texts.format<Text::rankNumber>(rank);
    if (rank >= COUNTED_PLACES) line += "+";
    return line;
}

// The kind never changes, so all cells of one table share a layout, and a reused cell has the
// widgets that fillCell() looks up.
std::unique_ptr<Node> SceneRankDetail::makeCell() {
    return client_.layouts().loadNode(kind_ == alliancePower ? "layout/Node_UnionZhanliRank"
                                                             : "layout/Node_CaptainCastleRank");
}

// Cells are reused, so every widget that differs between rows has to be written each time, or it
// would keep the text of the row shown before.
void SceneRankDetail::fillCell(Node& node, std::size_t row) {
    auto& cell = static_cast<LayoutRoot&>(node);
    const RankEntry& entry = ranking_.rank_list[row];
    const TextTable& texts = client_.texts();
    // Rows count from 0 and places from 1. The place is taken from the order of the list, not from
    // a field of the entry.
    cell.widget<TextBox>("txt_rank").setText(std::to_string(row + 1));
    if (kind_ == alliancePower) {
        cell.widget<TextBox>("txt_playerName")
            .setText(fmt::format("{}{}", texts[Text::alliancePrefix], lordName(entry.name)));
        cell.widget<TextBox>("txt_union")
            .setText(fmt::format("{}{}", texts[Text::leaderPrefix], lordName(entry.leader_nick)));
        cell.widget<TextBox>("txt_zhanli").setText(std::to_string(entry.power));
        cell.widget<ImageView>("img_userIcon").setPicture(allianceFlagPicture(entry.flag));
        return;
    }
    cell.widget<TextBox>("txt_playerName").setText(lordName(entry.nick));
    // The client holds the alliances of the login answer; a lord of another has an empty line.
    std::string alliance;
    // An alliance id of 0 means the lord has none and says so, while an id that the store does not
    // know leaves the line empty.
    if (entry.aid == 0) {
        alliance = texts[Text::noAlliance];
    } else if (const AllianceSummary* known = client_.stores().alliance().getAllianceInfoByAid(entry.aid)) {
        alliance = fmt::format("{}{}", texts[Text::alliancePrefix], known->shortName);
    }
    // Set even when empty, to clear what a reused cell showed before.
    cell.widget<TextBox>("txt_union").setText(alliance);
    cell.widget<ImageView>("img_userIcon").setPicture(portraitPicture(entry.head, PortraitSize::in));
    // Both kinds of value share one widget here: the power in the power ranking, the level in the
    // other two.
    cell.widget<TextBox>("txt_level").setText(std::to_string(kind_ == lordPower ? entry.power : entry.lv));
}

} // namespace vz
