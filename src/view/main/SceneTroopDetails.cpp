/*
 * Builds all its content once, in the constructor, as rows pushed into a single list: the summary
 * first, then a block for each group of troops at home. initTroops() sorts the troops into groups
 * by id, addBlock() cuts a group into rows and initTroopItem() fills the cells. Nothing here
 * listens or ticks, so the figures stay as they were at opening.
 */
#include "view/main/SceneTroopDetails.h"

#include "app/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/Capacities.h"
#include "model/MarchProxy.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vz {

namespace {

/// The troops of barracks kinds 2, 4, 3 and 5, in the order the screen shows them; kind 6's are not shown.
constexpr std::array<std::pair<int, int>, 4> GROUPS{{{8021, 8030}, {8031, 8040}, {8001, 8010}, {8011, 8020}}};
// Three cells start at 0, 204 and 408, which leaves 188 of the list's width for the last one.
constexpr double CELL_STEP = 204;
constexpr double ROW_HEIGHT = 230;
constexpr double LIST_WIDTH = 596;

} // namespace

SceneTroopDetails::SceneTroopDetails(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_General"))),
      list_(root_.widget<ListView>("node_footer/list_army")) {
    setName("troopDetails");
    setUpPageHeader(root_, *this, client.engine().audio(), std::string(client.texts()[Text::army]));
    client.layouts().stretch(list_);
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));
    // The list only ever grows at its end, so the order of these two calls is the order on the
    // screen.
    initSummary();
    initTroops();
}

void SceneTroopDetails::initSummary() {
    Stores& stores = client_.stores();
    const ArmsProxy& arms = stores.arms();
    LayoutRoot& block = list_.pushBack(client_.layouts().loadNode("layout/Node_MyArmy"));
    block.widget<TextBox>("txt_totalNum").setText(formatNumber(arms.getTotalArmyNum()));
    block.widget<TextBox>("txt_marchNum").setText(std::to_string(MarchProxy::getMarchCount()));
    // A food buff whose time is over no longer feeds the troops.
    const std::int64_t upkeep = foodUpkeep(arms, stores.buffs(), client_.rules(), stores.system().getServerTime());
    block.widget<TextBox>("txt_liangNum").setText(formatNumber(upkeep) + "/h");
    const std::vector<BuildingRecord> hospitals = stores.building().getHospitals();
    block.widget<TextBox>("txt_injuryNum")
        .setText(fmt::format("{}/ {}", formatNumber(stores.heal().getTotalWoundedNum()),
                             woundedCapacity(client_.rules(), hospitals)));
    block.widget<TextBox>("txt_insideArmy")
        .setText(client_.texts().format<Text::troopsAtHome>(formatNumber(arms.getTotalCityArmyNum())));
}

// Sorts the troops at home into the ranges of GROUPS, both ends included; an id outside all four
// gets no cell.
void SceneTroopDetails::initTroops() {
    const std::vector<ArmyEntry> home = client_.stores().arms().getCityArmy();
    for (const auto& [first, last] : GROUPS) {
        std::vector<ArmyEntry> group;
        for (const ArmyEntry& troop : home) {
            if (troop.aid >= first && troop.aid <= last) group.push_back(troop);
        }
        // A group without troops is skipped whole, so it leaves no dividing line behind either.
        if (group.empty()) continue;
        // Turns the store's order round: troops kept as 8021, 8022, 8023 are shown as 8023, 8022,
        // 8021.
        std::reverse(group.begin(), group.end());
        addBlock(group);
    }
}

// Seven troops make rows that begin at 0, 3 and 6 and hold three, three and one. A cell's place
// counts from its row's first troop, so the seventh stands at the left edge again. One dividing
// line closes the block.
void SceneTroopDetails::addBlock(std::span<const ArmyEntry> troops) {
    for (std::size_t first = 0; first < troops.size(); first += CELLS_A_ROW) {
        auto row = std::make_unique<Node>();
        // The row is a bare node with no layout to size it, so its size is set by hand.
        row->setContentSize({LIST_WIDTH, ROW_HEIGHT});
        const std::size_t end = std::min(troops.size(), first + CELLS_A_ROW);
        for (std::size_t each = first; each < end; ++each) {
            LayoutRoot& cell = row->addChild(client_.layouts().loadNode("layout/Node_MyArmyCell"));
            cell.setPosition({static_cast<double>(each - first) * CELL_STEP, 0});
            initTroopItem(cell, troops[each]);
        }
        list_.pushBack(std::move(row));
    }
    list_.pushBack(client_.layouts().loadNode("layout/Node_MyArmyLine"));
}

void SceneTroopDetails::initTroopItem(LayoutRoot& cell, const ArmyEntry& troop) {
    cell.setName(fmt::format("troop_{}", troop.aid));
    cell.widget<ImageView>("img_army").setPicture(fmt::format("army/{}.png", troop.aid));
    cell.widget<TextBox>("txt_armyNum").setText(formatNumber(troop.num));
    // A troop missing from the rules still shows its picture and number; its name and level keep
    // the layout's own text.
    if (const TroopRow* row = client_.rules().troops.find(troop.aid)) {
        cell.widget<TextBox>("txt_armyName").setText(std::string(client_.texts().get(row->name)));
        cell.widget<TextBox>("txt_type").setText(fmt::format("Lv.{}", row->armylv));
    }
}

} // namespace vz
