/*
 * Shows what raising one building by a level costs and brings, and sends one of three upgrade
 * commands. The constructor wires widgets, taps and listeners; refresh, run from onEnter, checks
 * the building against the stores, works out needs_ and goes on to showPreview and showButtons.
 * needs_ is the state they share: empty means that there is no further level, and the upgrade taps
 * then do nothing. Sending does not close the sheet; it goes when closeOnAnswer hears an answer,
 * or when refresh finds the building changed.
 */
#include "view/building/NodeUpgrade.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/goods/SceneResource.h"
#include "view/parts/NeedRows.h"
#include "view/parts/PictureNames.h"
#include "view/parts/PopupLackResource.h"

#include <fmt/format.h>

namespace vz {

namespace {

Screens screensOf(Client& client) {
    return {client.director(), client.layouts(), client.widgets(), client.engine().audio(), client.platform()};
}

} // namespace

// The building is copied into the sheet, giving refresh a state to compare with later. The row is
// kept as a reference, so the rules table has to outlive the sheet.
std::unique_ptr<NodeUpgrade> NodeUpgrade::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    const BuildingRow* row = client.rules().buildings.find(building->bid);
    if (!row) return nullptr;
    return std::unique_ptr<NodeUpgrade>(new NodeUpgrade(client, *building, *row));
}

// The widget members are looked up in root_ while they are initialised, so root_ has to stay
// declared ahead of them in the class: members are initialised in declaration order, whatever the
// order here.
NodeUpgrade::NodeUpgrade(Client& client, const BuildingRecord& building, const BuildingRow& row)
    : client_(client), screens_(screensOf(client)), building_(building), row_(row),
      root_(addChild(client.layouts().loadLayer("layout/Layer_BuildingUpgrade"))), header_(root_),
      needList_(root_.widget<ListView>("list_need")), upButton_(root_.widget<Button>("btn_up")),
      nowButton_(root_.widget<Button>("btn_useMoney")) {
    const TextTable& texts = client.texts();
    root_.widget<TextBox>("txt_title").setText(std::string(texts[Text::upgrade]));
    // Chosen once: refresh closes the sheet when the kind or level differs, so it need not pick
    // the picture again.
    root_.widget<ImageView>("img_building")
        .setPicture(buildingPicture(building_.bid, buildingStage(building_.bid, building_.lv)));
    // The sheet is large: only a tap beside it, on the dim, closes it.
    holdTouchesOn(root_.widget<Node>("panel"));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, screens_.audio);
    addClickListener(upButton_, [this] { tapUpgrade(); }, screens_.audio, {.pressScale = 1.1});
    addClickListener(nowButton_, [this] { tapUpgradeNow(); }, screens_.audio, {.pressScale = 1.1});
    closeOnAnswer<UpgradeBuilding>();
    closeOnAnswer<UpgradeBuildingWithGold>();
    closeOnAnswer<UpgradeBuildingImmediately>();
}

// Does the first fill as well as the later ones, since the constructor leaves out all that depends
// on needs_.
void NodeUpgrade::onEnter() {
    PopupLayer::onEnter();
    refresh();
}

void NodeUpgrade::refresh() {
    // A building that changed or went while another screen covered the map is not the one this sheet offers.
    const BuildingRecord* now = client_.stores().building().getBuildingByPos(building_.pos);
    // The status counts too: a building at the same level that is no longer idle also closes the
    // sheet.
    if (!now || now->bid != building_.bid || now->lv != building_.lv || now->status != BuildingProxy::IDLE) {
        removeFromParent();
        return;
    }
    const UserProxy& user = client_.stores().user();
    header_.show(user);
    needs_ = upgradeNeeds(building_, row_, client_.stores().building(),
                          {user.getFood(), user.getStone(), user.getMetal(), user.getOil()});
    const bool top = !needs_;
    root_.widget<TextBox>("txt_top").setVisible(top);
    root_.widget<Node>("node_need").setVisible(!top);
    root_.widget<Node>("img_nextLevelBg").setVisible(!top);
    if (top) {
        needList_.removeAllItems();
    } else {
        // The sheet reads everything again when it comes back on stage, so the pack screen needs no action of it.
        showNeeds(needList_, needs_->rows, client_.layouts(), client_.texts(), screens_.audio,
                  [this](std::string_view resource) {
                      client_.director().push(std::make_unique<SceneResource>(client_, SceneResource::tabOf(resource)));
                  });
        showPreview();
    }
    showButtons();
}

// Describes the next level in one of three ways: a troop for kinds 2 to 5, rows of values for 6 to
// 8, the kind's own description for the rest. refresh calls it only while needs_ holds a value.
void NodeUpgrade::showPreview() {
    const TextTable& texts = client_.texts();
    root_.widget<TextBox>("txt_nextLevel").setText(texts.format<Text::nextLevel>(building_.lv + 1));
    auto& content = root_.widget<TextBox>("txt_content");
    auto& army = root_.widget<ImageView>("img_contentArmy");
    auto& tier = root_.widget<TextBox>("txt_num");
    auto& values = root_.widget<ListView>("list_next");
    const bool barracks = building_.bid >= 2 && building_.bid <= 5;
    // Reset first, because refresh runs again on the same widgets: otherwise the value rows would
    // be added a second time.
    army.setVisible(false);
    tier.setVisible(false);
    values.removeAllItems();
    content.setVisible(true);
    if (barracks) {
        if (const TroopRow* troop = nextTroop(client_.rules(), building_.bid, building_.lv)) {
            content.setText(texts.format<Text::nextTroop>(troop->armylv, texts.get(troop->name)));
            army.setPicture(fmt::format("army/{}.png", troop->aid));
            tier.setText(fmt::format("Lv.{}", troop->armylv));
            army.setVisible(true);
            tier.setVisible(true);
        } else {
            content.setText(std::string(texts[Text::allTroopsUnlocked]));
        }
        return;
    }
    if (building_.bid != 6 && building_.bid != 7 && building_.bid != 8) {
        content.setText(std::string(texts.get(row_.desc)));
        return;
    }
    content.setVisible(false);
    // A missing figure for this level counts as 0, a missing one for the next as no change. With
    // 1000 now and 1500 next, change is 500; with no next figure it is 1000 - 1000 = 0.
    const std::int64_t value = row_.paraAt(building_.lv).value_or(0);
    const std::int64_t change = row_.paraAt(building_.lv + 1).value_or(value) - value;
    std::vector<Text> labels;
    if (building_.bid == 7) labels = {Text::hospitalValue};
    if (building_.bid == 8) labels = {Text::wellValue};
    // The castle level decides only how many rows there are; each shows the same value and change.
    // At castle level 12 they are food, stone and metal, and from 15 oil joins them.
    if (building_.bid == 6) {
        const int castle = client_.stores().user().getCastleLevel();
        labels = {Text::food, Text::stone};
        if (castle >= 10) labels.push_back(Text::metal);
        if (castle >= 15) labels.push_back(Text::oil);
    }
    for (const Text label : labels) {
        auto row = client_.layouts().loadNode("layout/Node_UpgradeNext");
        row->widget<TextBox>("txt_label").setText(std::string(texts[label]));
        row->widget<TextBox>("txt_value").setText(formatNumber(value));
        row->widget<TextBox>("txt_change")
            .setText(change > 0 ? fmt::format(" + {}", formatNumber(change))
                                : fmt::format(" - {}", formatNumber(-change)));
        values.pushBack(std::move(row));
    }
}

// The early return keeps the lines below from reading an empty needs_. Greying leaves the
// listeners in place, so the tap handlers test rulesHold again.
void NodeUpgrade::showButtons() {
    upButton_.setVisible(needs_.has_value());
    nowButton_.setVisible(needs_.has_value());
    if (!needs_) return;
    upButton_.setGreyed(!needs_->rulesHold());
    nowButton_.setGreyed(!needs_->rulesHold());
    const auto seconds = static_cast<double>(row_.upgradeTime(building_.lv).value_or(0));
    root_.widget<TextBox>("btn_up/txt_time").setText(SystemProxy::format(static_cast<std::int64_t>(seconds)));
    setTextGold(root_.widget<TextBox>("btn_useMoney/txt_price"), seconds, needs_->lack,
                client_.stores().user().getGold());
}

// Unmet rules stop the tap with a toast, whatever the resources. If nothing lacks, the plain
// command goes out; otherwise this tap sends nothing itself, and the popup gets the command with
// gold as its callback.
void NodeUpgrade::tapUpgrade() {
    if (!needs_) return;
    if (!needs_->rulesHold()) return client_.showToast(client_.texts()[Text::requirementsNotMet]);
    if (needs_->lack.empty()) return client_.request().send(UpgradeBuilding{building_.pos});
    addChild(std::make_unique<PopupLackResource>(screens_, client_.texts(), LackPurpose::upgrade, needs_->lack, [this] {
        client_.request().send(UpgradeBuildingWithGold{building_.pos});
    }));
}

void NodeUpgrade::tapUpgradeNow() {
    if (!needs_) return;
    // Lacking resources do not stop this way, since the price on the button was worked out with
    // needs_->lack.
    if (!needs_->rulesHold()) return client_.showToast(client_.texts()[Text::requirementsNotMet]);
    client_.request().send(UpgradeBuildingImmediately{building_.pos});
}

// An answer to a command for another slot is passed over, totals included: on a sheet for slot 7,
// a sent pos of 9 does nothing. Without a sent command there is no slot to compare, and the answer
// is taken as this sheet's. Removal comes last, after the totals are stored.
template <class Command>
void NodeUpgrade::closeOnAnswer() {
    keep(listenTo<Command>(
        client_.events(),
        [this](const typename Command::Answer& answer, const Command* sent) {
            if (sent && sent->pos != building_.pos) return;
            client_.stores().user().apply(answer.totals);
            removeFromParent();
        },
        this));
}

} // namespace vz
