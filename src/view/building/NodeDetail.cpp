/*
 * Shows a building's picture, name, level and description, then chooses one of four ways to fill
 * the content area by the building's kind. setIntroduce and setArmsInfo write into txt_content,
 * while setHospitalInfo and setCurrentInfo hide it and add rows to the list through addRow. All of
 * this happens in the constructor, so the sheet keeps showing what was true on opening. The
 * details button adds LayerMoreInfo as a child of the sheet.
 */
#include "view/building/NodeDetail.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/Capacities.h"
#include "model/UpgradeNeeds.h"
#include "view/base/Client.h"
#include "view/building/LayerMoreInfo.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr int WELL = 8;
constexpr int WORKSHOP = 6;
/// The main building's pictures are drawn larger already.
constexpr double PICTURE_SCALE = 1.5;

} // namespace

std::unique_ptr<NodeDetail> NodeDetail::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    const BuildingRow* row = client.rules().buildings.find(building->bid);
    if (!row) return nullptr;
    return std::unique_ptr<NodeDetail>(new NodeDetail(client, *building, *row));
}

// The record is kept as a copy, the row as a reference, so the rules must outlive the sheet.
NodeDetail::NodeDetail(Client& client, const BuildingRecord& building, const BuildingRow& row)
    : client_(client), building_(building), row_(row),
      root_(addChild(client.layouts().loadLayer("layout/Layer_BuildingInfo"))) {
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    // Only a tap beside the sheet, on the dim, closes it.
    holdTouchesOn(root_.widget<Node>("panel"));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
    auto& picture = root_.widget<ImageView>("img_building");
    picture.setPicture(buildingPicture(building.bid, buildingStage(building.bid, building.lv)));
    picture.setScale(building.bid == BuildingProxy::MAIN_BUILDING ? 1 : PICTURE_SCALE);
    root_.widget<TextBox>("txt_title").setText(std::string(texts.get(row.name)));
    root_.widget<TextBox>("txt_level").setText(fmt::format("Lv.{}", building.lv));
    root_.widget<TextBox>("txt_info").setText(std::string(texts.get(row.desc)));
    addClickListener1(
        root_.widget<Button>("btn_details"),
        [this] {
            // The table looks the slot up afresh, so it can show a newer level than this sheet,
            // and a slot emptied meanwhile gives null and the tap does nothing.
            if (auto table = LayerMoreInfo::create(client_, building_.pos)) addChild(std::move(table));
        },
        audio);
    // A kind that is not named in this chain falls through to setIntroduce and shows its
    // description.
    if (building.bid >= 2 && building.bid <= 5) {
        setArmsInfo();
    } else if (building.bid == BuildingProxy::HOSPITAL || building.bid == WELL) {
        setHospitalInfo();
    } else if (building.bid == WORKSHOP) {
        setCurrentInfo();
    } else {
        setIntroduce();
    }
}

void NodeDetail::setIntroduce() {
    root_.widget<TextBox>("txt_content").setText(std::string(client_.texts().get(row_.desc)));
}

void NodeDetail::setArmsInfo() {
    const TextTable& texts = client_.texts();
    const TroopRow* next = nextTroop(client_.rules(), building_.bid, building_.lv);
    // A null row means that no further troop is to come, and the fixed text takes its place.
    root_.widget<TextBox>("txt_content")
        .setText(next ? texts.format<Text::nextTroop>(next->level, texts.get(next->name))
                      : std::string(texts[Text::allTroopsUnlocked]));
}

void NodeDetail::setHospitalInfo() {
    root_.widget<TextBox>("txt_content").setVisible(false);
    // A level without a figure in the rules counts as 0.
    const std::int64_t own = row_.paraAt(building_.lv).value_or(0);
    // The well ends here with a single row; a hospital goes on to show its own figure and then the
    // one for all hospitals together.
    if (building_.bid == WELL) return addRow("icon/icon_default.png", client_.texts()[Text::waterPerHour], own, false);
    addRow("icon/icon_default.png", client_.texts()[Text::hospitalValue], own, false);
    addRow("icon/icon_default.png", client_.texts()[Text::allHospitals],
           woundedCapacity(client_.rules(), client_.stores().building().getHospitals()), false);
}

void NodeDetail::setCurrentInfo() {
    root_.widget<TextBox>("txt_content").setVisible(false);
    const int castle = client_.stores().user().getCastleLevel();
    const std::pair<const char*, Text> rows[] = {
        {"food", Text::food}, {"stone", Text::stone}, {"metal", Text::metal}, {"oil", Text::oil}};
    // The rows are ordered so that a count is enough to choose them: castle level 9 shows food and
    // stone, 10 adds metal and 15 adds oil.
    const std::size_t shown = castle >= 15 ? 4 : castle >= 10 ? 3 : 2;
    // One figure serves every row, as it depends on the building's level and not on the resource.
    const std::int64_t figure = row_.paraAt(building_.lv).value_or(0);
    for (std::size_t row = 0; row < shown; ++row) {
        addRow(resourceIcon(rows[row].first), client_.texts()[rows[row].second], figure, true);
    }
}

// Rows are appended, so the order of the calls is the order on the sheet.
void NodeDetail::addRow(std::string_view icon, std::string_view label, std::int64_t figure, bool withPlus) {
    auto row = client_.layouts().loadNode("layout/Node_BuildingDetails");
    row->widget<ImageView>("img_icon").setPicture(std::string(icon));
    row->widget<TextBox>("txt_content").setText(std::string(label));
    row->widget<TextBox>("txt_num").setText(formatNumber(figure));
    auto& plus = row->widget<TextBox>("txt_plus");
    plus.setVisible(withPlus);
    plus.setText("+ 0");
    root_.widget<ListView>("list_content").pushBack(std::move(row));
}

} // namespace vz
