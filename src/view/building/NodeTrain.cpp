/*
 * Lets the player choose a troop and an amount, and sends one of three training requests. create
 * checks the slot and picks the troop to show first; the constructor builds the list, the picker
 * and the listeners, and choose must follow it to fill in the figures. After that a tap on a head
 * leads to choose and a changed amount to refresh, which leaves in shortfall_ what train needs to
 * decide between sending and asking. The sheet stays after sending; the answer reaches trained,
 * which updates the stores and removes it.
 */
#include "view/building/NodeTrain.h"

#include "app/Click.h"
#include "app/Filters.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/parts/PopupLackResource.h"
#include "view/parts/ResourceHeader.h"

#include <fmt/format.h>

#include <string>

namespace vz {

namespace {

constexpr Color3 SHORT_COLOR{255, 0, 0};
constexpr double SOLDIER_SCALE = 0.8;

// The ids of a list follow one another from its first. A building without a list gives an empty
// one, which create takes to mean that there is no sheet.
std::vector<int> troopList(int bid) {
    std::vector<int> troops;
    if (const std::optional<int> first = TroopRow::firstOfList(bid)) {
        for (int aid = *first; aid < *first + TroopRow::listLength; ++aid) troops.push_back(aid);
    }
    return troops;
}

} // namespace

std::unique_ptr<NodeTrain> NodeTrain::create(Client& client, int pos) {
    const BuildingRecord* record = client.stores().building().getBuildingByPos(pos);
    if (record == nullptr || record->status != 0) return nullptr;
    const BuildingRow* building = client.rules().buildings.find(record->bid);
    std::vector<int> troops = troopList(record->bid);
    if (building == nullptr || troops.empty()) return nullptr;
    // Each id is checked here, so that troop() can dereference the row it finds without a test.
    for (const int aid : troops) {
        if (client.rules().troops.find(aid) == nullptr) return nullptr;
    }
    // Below the first troop's level nothing is unlocked, and the first troop is offered as the one to reach.
    const std::optional<int> fallback = client.stores().arms().getDefaultArmsCode(record->bid, record->lv);
    const int aid = fallback.value_or(troops.front());
    // With a default troop its own level is the limit. Without one the building's level is: a
    // first troop of level 4 in a building of level 2 stays locked, as 4 is over 2.
    const int limit = fallback ? client.rules().troops.find(aid)->level : record->lv;
    auto sheet =
        std::unique_ptr<NodeTrain>(new NodeTrain(client, pos, *building, record->lv, std::move(troops), limit));
    // Consecutive ids make the difference an index: in a list from 101, troop 103 has index 2. The
    // list was moved into the sheet, so it must be read from there.
    sheet->choose(static_cast<std::size_t>(aid - sheet->troops_.front()));
    return sheet;
}

NodeTrain::NodeTrain(Client& client, int pos, const BuildingRow& building, int lv, std::vector<int> troops, int limit)
    : client_(client), pos_(pos), building_(building), lv_(lv), troops_(std::move(troops)), limit_(limit),
      root_(addChild(client.layouts().loadLayer("layout/Layer_MadeSoldiers"))) {
    Audio& audio = client.engine().audio();
    root_.widget<TextBox>("txt_title").setText(std::string(client.texts()[Text::train]));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
    // The header shows what the player held on opening; the sheet closes on the answers that change it.
    ResourceHeader(root_).show(client.stores().user());
    picker_.emplace(root_, "panel_make/node_quantity", audio, [this](std::int64_t) { refresh(); });
    // The most per order is the building's figure at its level, or 1 when the rules give none, and
    // the picker opens on it.
    picker_->setMost(building.paraAt(lv).value_or(1));
    picker_->setAmount(picker_->most());
    root_.widget<TextBox>("btn_make/txt_make").setText(std::string(client.texts()[Text::train]));
    root_.widget<TextBox>("btn_makeByMoney/txt_makeByMoney").setText(std::string(client.texts()[Text::trainNow]));
    addClickListener1(
        root_.widget<Button>("btn_make"), [this] { train(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_makeByMoney"), [this] { trainNow(); }, audio);
    const bool metal = client.stores().user().getCastleLevel() >= ResourceHeader::METAL_FROM;
    const bool oil = client.stores().user().getCastleLevel() >= ResourceHeader::OIL_FROM;
    // This hides the cost panels only; refresh still counts all four resources, whatever the
    // castle's level.
    root_.widget<Node>("panel_useKuang").setVisible(metal);
    root_.widget<Node>("panel_useYou").setVisible(oil);
    // The items must exist before choose runs, since it sets the choice box of each one.
    fillList();
    const auto heard = [this](const auto& answer) { trained(answer); };
    keep(listenTo<TrainTroops>(client.events(), heard, this));
    keep(listenTo<TrainTroopsWithGold>(client.events(), heard, this));
    keep(listenTo<TrainTroopsImmediately>(client.events(), heard, this));
}

void NodeTrain::fillList() {
    auto& list = root_.widget<ListView>("list_soldiers");
    for (std::size_t index = 0; index < troops_.size(); ++index) {
        LayoutRoot& item = list.pushBack(client_.layouts().loadNode("layout/Node_SoldierHead"));
        item.setName(fmt::format("item_{}", troops_[index]));
        auto& head = item.widget<ImageView>("img_head");
        head.setPicture(fmt::format("army/head_{}.png", troops_[index]));
        showLockedLook(head, isLocked(troop(index)));
        // The index is captured by value and stays right, because troops_ does not change once the
        // sheet is built.
        addClickListener2(
            item, [this, index] { choose(index); }, client_.engine().audio(), list.worldBox());
    }
}

// chosen_ is set first because refresh reads the troop through it. A locked troop gets the text
// about its level, and no costs are worked out for it.
void NodeTrain::choose(std::size_t index) {
    chosen_ = index;
    const TroopRow& chosen = troop(index);
    setTexts(chosen);
    auto& list = root_.widget<ListView>("list_soldiers");
    for (std::size_t item = 0; item < list.itemCount(); ++item) {
        // The cast holds because fillList puts only LayoutRoot items in this list, in the order of
        // troops_, so both share one index.
        static_cast<LayoutRoot*>(list.item(item))->widget<ImageView>("img_choiceBox").setVisible(item == index);
    }
    root_.widget<Node>("panel_disabled").setVisible(isLocked(chosen));
    root_.widget<Node>("panel_make").setVisible(!isLocked(chosen));
    if (isLocked(chosen)) return showLocked(chosen);
    refresh();
}

void NodeTrain::setTexts(const TroopRow& troop) {
    auto& soldier = root_.widget<ImageView>("img_soldier");
    soldier.setPicture(fmt::format("army/{}.png", troop.aid));
    soldier.setScale(SOLDIER_SCALE);
    showLockedLook(soldier, isLocked(troop));
    root_.widget<TextBox>("txt_soldierTitle").setText(std::string(client_.texts().get(troop.name)));
    // The upkeep is shown as a tenth, without trailing zeros: 15 becomes 1.5 and 20 becomes 2.
    const std::pair<const char*, std::string> values[] = {
        {"txt_healthValue", std::to_string(troop.health)},
        {"txt_attackValue", std::to_string(troop.attack)},
        {"txt_defenceValue", std::to_string(troop.defence)},
        {"txt_speedValue", std::to_string(troop.speed)},
        {"txt_weightsValue", std::to_string(troop.load)},
        {"txt_attDistanceValue", std::to_string(troop.range)},
        {"txt_foodValue", fmt::format("{:g}", troop.upkeep / 10)},
    };
    for (const auto& [name, value] : values) root_.widget<TextBox>(name).setText(value);
}

void NodeTrain::showLocked(const TroopRow& troop) {
    const TextTable& texts = client_.texts();
    root_.widget<TextBox>("panel_disabled/txt_disabled")
        .setText(texts.format<Text::troopLocked>(texts.get(troop.name), texts.get(building_.name), troop.level));
}

// Works out afresh all that hangs on the amount: time, costs, shortfall and the price in gold. The
// stocks are read from the store at each call, unlike the header's.
void NodeTrain::refresh() {
    const TroopRow& chosen = troop(chosen_);
    const std::int64_t amount = picker_->amount();
    // Twenty troops of 30 seconds each make 600; the same total goes into the gold price below.
    const std::int64_t seconds = amount * chosen.time;
    root_.widget<TextBox>("btn_make/txt_time").setText(SystemProxy::format(seconds));
    const UserProxy& user = client_.stores().user();
    const Resources cost = chosen.cost * amount;
    shortfall_ = shortfallOf(cost, {user.getFood(), user.getStone(), user.getMetal(), user.getOil()});
    const std::pair<const char*, std::int64_t> costs[] = {{"txt_useLiangNum", cost.food},
                                                          {"txt_useShiNum", cost.stone},
                                                          {"txt_useKuangNum", cost.metal},
                                                          {"txt_useYouNum", cost.oil}};
    // Must keep the order of `costs`, since the loop pairs the two by index.
    const std::int64_t held[] = {user.getFood(), user.getStone(), user.getMetal(), user.getOil()};
    for (std::size_t i = 0; i < std::size(costs); ++i) {
        auto& label = root_.widget<TextBox>(costs[i].first);
        label.setText(shortNumber(static_cast<double>(costs[i].second)));
        // Holding exactly the cost is enough: 500 held against 500 needed stays white.
        label.setColor(held[i] < costs[i].second ? SHORT_COLOR : WHITE);
    }
    setTextGold(root_.widget<TextBox>("btn_makeByMoney/txt_cost"), static_cast<double>(seconds), shortfall_,
                user.getGold());
}

void NodeTrain::train() {
    // Relies on shortfall_ as refresh last left it; empty means that the stocks cover the cost.
    // Otherwise a dialog asks first, and its callback reads the troop and amount when it runs, not
    // when the dialog opens.
    if (shortfall_.empty()) return client_.request().send(TrainTroops{pos_, chosenTroop(), picker_->amount()});
    addChild(
        std::make_unique<PopupLackResource>(client_.screens(), client_.texts(), LackPurpose::train, shortfall_, [this] {
            client_.request().send(TrainTroopsWithGold{pos_, chosenTroop(), picker_->amount()});
        }));
}

void NodeTrain::trainNow() {
    client_.request().send(TrainTroopsImmediately{pos_, chosenTroop(), picker_->amount()});
}

void NodeTrain::trained(const BuildingAnswer& answer) {
    client_.stores().user().apply(answer.totals);
    client_.stores().building().updateBuilding(answer.building);
    // Comes last, because removal can destroy the sheet and its members must not be used
    // afterwards.
    removeFromParent();
}

void NodeTrain::showLockedLook(ImageView& picture, bool locked) {
    Sprite* sprite = picture.sprite();
    if (!sprite) return;
    if (locked) {
        addGrayFilter(*sprite, client_.engine().renderer());
    } else {
        // Needed because the large picture is reused: after a locked troop it would stay grey for
        // an unlocked one.
        removeFilter(*sprite);
    }
}

bool NodeTrain::isLocked(const TroopRow& troop) const {
    // A troop exactly at the limit is open: with a limit of 7, level 7 can be trained and level 8
    // cannot.
    return troop.level > limit_;
}

const TroopRow& NodeTrain::troop(std::size_t index) const {
    // The index must be below the size of troops_; the row is there because create has checked
    // every id.
    return *client_.rules().troops.find(troops_[index]);
}

} // namespace vz
