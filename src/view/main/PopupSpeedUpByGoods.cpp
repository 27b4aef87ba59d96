/*
 * Lists the speed-up items in the bag and spends them on one job. A tap sends a request and
 * changes no count itself; the answer comes back over the client's events to used(), which writes
 * the stores, takes the item's seconds off left_ and rebuilds the list. step() serves both the
 * one-second tick and used(): it draws the bar or, with nothing left, closes the page. The record
 * is the copy taken at opening, so the kind of request stays the same while the page is open.
 */
#include "view/main/PopupSpeedUpByGoods.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

#include <cstdio>

namespace vz {

namespace {

// Each of the five turns in use() takes this long, so a whole shake lasts half a second.
constexpr double SHAKE_SECONDS = 0.1;
constexpr double SHAKE_DEGREES = 45;

} // namespace

std::unique_ptr<PopupSpeedUpByGoods> PopupSpeedUpByGoods::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    return std::unique_ptr<PopupSpeedUpByGoods>(new PopupSpeedUpByGoods(client, *building));
}

// The unit is chosen before rounding, so 3599 seconds give "60m", not "1h". Halves go to the even
// number: 150 seconds are 2.5 minutes and give "2m", while 210 are 3.5 and give "4m". Only days
// keep a decimal.
std::string PopupSpeedUpByGoods::shortTime(double seconds) {
    // Rounded as printf rounds, halves to even.
    const auto whole = [](double value, char unit) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.0f%c", value, unit);
        return std::string(text.data());
    };
    if (seconds < 60) return whole(seconds, 's');
    if (seconds < 3600) return whole(seconds / 60, 'm');
    if (seconds < 86400) return whole(seconds / 3600, 'h');
    return fmt::format("{:.1f}d", seconds / 86400);
}

PopupSpeedUpByGoods::PopupSpeedUpByGoods(Client& client, const BuildingRecord& building)
    : client_(client), building_(building), root_(addChild(client.layouts().loadScene("layout/Scene_SpeedUp"))),
      list_(root_.widget<ListView>("node_footer/list_speedUp")), timeIcon_(root_.widget<ImageView>("img_timeIcon")),
      countdown_(root_.widget<ProgressBar>("prograss_queue"), root_.widget<TextBox>("txt_timeDown")) {
    setName("speedUpByGoods");
    Audio& audio = client.engine().audio();
    auto& title = root_.widget<TextBox>("node_header/txt_title");
    title.setText(std::string(client.texts()[Text::useItems]));
    // The items are the player's own: the page spends no gold, so it shows none.
    root_.widget<Node>("node_header/btn_titleGold").setVisible(false);
    addClickListener1(
        root_.widget<Button>("node_header/btn_back"), [this] { removeFromParent(); }, audio);
    client.layouts().stretch(list_);
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));
    const JobTime time = client.stores().building().getTimeInfo(building_);
    // A job that items cannot shorten counts as one with no time left. total_ is never lowered
    // afterwards, so an item moves the bar along rather than changing its scale.
    left_ = time.propsMethod.empty() ? 0 : time.left;
    total_ = time.total;

    keep(listenTo<AccelerateBuildingByProps>(
        client.events(), [this](const PropsAnswer& answer) { used(&answer.building, answer.gid, answer.num); }, this));
    keep(listenTo<AccelerateTrainingByProps>(
        client.events(), [this](const PropsAnswer& answer) { used(&answer.building, answer.gid, answer.num); }, this));
    // The heal's answer is passed on without a building record; the null tells used() to leave the
    // building store alone.
    keep(listenTo<AccelerateHealByProps>(
        client.events(), [this](const AccelerateHealByProps::Answer& answer) { used(nullptr, answer.gid, answer.num); },
        this));

    fillList();
    step();
    if (left_ > 0) ticking_ = root_.widget<TextBox>("txt_timeDown").every(1, [this] { step(); });
}

void PopupSpeedUpByGoods::fillList() {
    items_.clear();
    const GoodsProxy& bag = client_.stores().goods();
    // Both ends of the range are included, and the items come out in the order of their ids.
    for (int gid = FIRST_ITEM; gid <= LAST_ITEM; ++gid) {
        if (const std::int64_t num = bag.getGoodsNum(gid); num != 0) items_.push_back({gid, num});
    }
    list_.removeAllItems();
    const TextTable& texts = client_.texts();
    Audio& audio = client_.engine().audio();
    for (const BagEntry& item : items_) {
        const GoodsRow* goods = client_.rules().goods.find(item.gid);
        // An item missing from the rules gets no row but stays in items_, which can thus be longer
        // than the list on screen.
        if (!goods) continue;
        auto row = client_.layouts().loadNode("layout/Node_SpeedUp");
        row->setName(fmt::format("item_{}", item.gid));
        row->widget<TextBox>("txt_title").setText(std::string(texts.get(goods->name)));
        row->widget<TextBox>("txt_detail").setText(std::string(texts.get(goods->desc)));
        row->widget<TextBox>("txt_howLong").setText(shortTime(static_cast<double>(goods->para)));
        row->widget<TextBox>("txt_num").setText(formatNumber(item.num));
        row->widget<ImageView>("img_itemBg").setPicture(fmt::format("goods/item_bg{}.png", goods->color));
        row->widget<ImageView>("img_item").setPicture(fmt::format("goods/{}.png", goods->icon));
        // The id is captured by value because the next fillList() clears items_, and the loop's
        // item with it.
        addClickListener2(
            row->widget<Button>("btn_use"), [this, gid = item.gid] { use(gid); }, audio, list_.worldBox());
        list_.pushBack(std::move(row));
    }
}

// Draws first and subtracts after: with 10 left the bar shows 10 and left_ becomes 9. After 1 has
// been shown the next call closes the page, so zero is never drawn.
void PopupSpeedUpByGoods::step() {
    if (left_ <= 0) {
        if (ticking_) root_.widget<TextBox>("txt_timeDown").stop(*ticking_);
        removeFromParent();
        return;
    }
    countdown_.show(left_, total_);
    --left_;
}

void PopupSpeedUpByGoods::use(int gid) {
    // A quick second tap may cut a shake short at an angle. The turns go to absolute angles and
    // the last one to 0, so the icon still ends upright.
    timeIcon_.stopAllActions();
    timeIcon_.run(sequence(rotateTo(SHAKE_SECONDS, SHAKE_DEGREES), rotateTo(SHAKE_SECONDS, -SHAKE_DEGREES),
                           rotateTo(SHAKE_SECONDS, SHAKE_DEGREES), rotateTo(SHAKE_SECONDS, -SHAKE_DEGREES),
                           rotateTo(SHAKE_SECONDS, 0)));
    const int pos = building_.pos;
    if (building_.status == BuildingProxy::UPGRADING) {
        return client_.request().send(AccelerateBuildingByProps{.pos = pos, .gid = gid});
    }
    if (building_.bid == BuildingProxy::HOSPITAL) {
        return client_.request().send(AccelerateHealByProps{.pos = pos, .gid = gid});
    }
    client_.request().send(AccelerateTrainingByProps{.pos = pos, .gid = gid});
}

void PopupSpeedUpByGoods::used(const BuildingRecord* building, int gid, std::int64_t num) {
    if (building) client_.stores().building().updateBuilding(*building);
    // The bag must be updated before fillList(), which reads its counts from there.
    client_.stores().goods().updateGoodsNum(gid, num);
    const GoodsRow* goods = client_.rules().goods.find(gid);
    // With 500 seconds left, an item of 300 leaves 200, which step() draws at once. An item
    // unknown to the rules takes nothing off.
    left_ -= goods ? goods->para : 0;
    // Once the time is used up the list is not rebuilt, as step() closes the page next.
    if (left_ > 0) fillList();
    step();
}

} // namespace vz
