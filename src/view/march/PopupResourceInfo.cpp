/*
 * Shows an isle's sheet in one of two forms, chosen by the create() that is called: a plain
 * description, or the progress of a gathering. The gathering form works out its rates once, asks
 * the server for the troops on the isle and then ticks every second, reckoning the amounts from
 * the server's clock and beginTime_. rates_ stays empty in the plain form, which is how onEnter()
 * tells the two apart. The gathering sheet closes itself when the isle is used up or a running
 * boost ends.
 */
#include "view/march/PopupResourceInfo.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/IslandBuffRow.h"
#include "config/Text.h"
#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/MarchMessages.h"
#include "view/base/Client.h"
#include "view/island/SceneCityBuffItem.h"
#include "view/parts/TroopGrid.h"

#include <fmt/format.h>

#include <cmath>

namespace vz {

namespace {

constexpr double BOOST_FONT_SIZE = 24;
constexpr Color3 BOOST_COLOR{126, 224, 90};
constexpr Color3 BOOST_OUTLINE{20, 41, 61};
constexpr double BOOST_GAP = 5;

const TroopGridLook LOOK{.entry = "layout/Node_ResourceArmyDetails",
                         .count = "txt_num",
                         .name = "txt_army",
                         .picture = "img_army",
                         .row = {505, 110},
                         .leftX = 10,
                         .rightX = std::nullopt};

// Only these two kinds have a sheet; both create() functions give null for others. The rest of the
// code can therefore take "not metal" to mean oil.
bool isIsle(const WorldObject& point) {
    return point.oid == world::OBJECT_METAL || point.oid == world::OBJECT_OIL;
}

} // namespace

std::unique_ptr<PopupResourceInfo> PopupResourceInfo::create(Client& client, const WorldObject& point) {
    if (!isIsle(point)) return nullptr;
    auto sheet = std::unique_ptr<PopupResourceInfo>(new PopupResourceInfo(client, point, "layout/Layer_ResourceInfo"));
    sheet->showPlain();
    return sheet;
}

std::unique_ptr<PopupResourceInfo> PopupResourceInfo::create(Client& client, const WorldObject& point,
                                                             std::int64_t beginTime, double speed) {
    if (!isIsle(point)) return nullptr;
    auto sheet =
        std::unique_ptr<PopupResourceInfo>(new PopupResourceInfo(client, point, "layout/Layer_ResourceGathering"));
    sheet->beginTime_ = beginTime;
    sheet->showGathering(speed);
    return sheet;
}

PopupResourceInfo::PopupResourceInfo(Client& client, const WorldObject& point, const char* layout)
    : client_(client), point_(point), root_(addChild(client.layouts().loadLayer(layout))) {
    setName("resourceInfo");
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, client.engine().audio());
}

void PopupResourceInfo::showPlain() {
    // The metal kind goes with the timber texts and the wood picture, the oil kind with the quarry
    // and the stone.
    const bool metal = point_.oid == world::OBJECT_METAL;
    const TextTable& texts = client_.texts();
    root_.widget<ImageView>("img_resourceInfo")
        .setPicture(metal ? "ui/img_resourceInfoWood.png" : "ui/img_resourceInfoStone.png");
    root_.widget<TextBox>("txt_title").setText(std::string(texts[metal ? Text::timberIsle : Text::quarryIsle]));
    root_.widget<TextBox>("txt_info").setText(std::string(texts[metal ? Text::timberIsleInfo : Text::quarryIsleInfo]));
}

void PopupResourceInfo::showGathering(double speed) {
    const TextTable& texts = client_.texts();
    const bool metal = point_.oid == world::OBJECT_METAL;
    root_.widget<TextBox>("txt_coordinate").setText(fmt::format("x:{} y:{}", point_.x, point_.y));
    root_.widget<TextBox>("txt_title")
        .setText(metal ? texts.format<Text::metalPoint>(point_.lv) : texts.format<Text::oilPoint>(point_.lv));

    const std::int64_t now = client_.stores().system().getServerTime();
    std::optional<BuffRecord> boost;
    if (const BuffRow* row = client_.stores().buffs().getBuffById(IslandBuffRow::gathering); row && row->buff) {
        // A boost that ends at this very second already counts as over, so boostLeft_ starts at 1
        // or more.
        if (row->buff->end_time > now) boost = row->buff;
    }
    // A speed that is infinite or not a number is taken as 0, which keeps it out of the rates and
    // the figures made from them.
    rates_ = gatherRates(point_.oid, std::isfinite(speed) ? speed : 0, boost);
    root_.widget<TextBox>("txt_speedNum")
        .setText(formatNumber(static_cast<std::int64_t>(std::floor(rates_->perHour))) + "/h");
    auto& boostButton = root_.widget<Button>("btn_timeBuff");
    if (boost) {
        boostButton.setVisible(false);
        // Read from the clock once, here; after that each call of tick() takes one second off.
        boostLeft_ = boost->end_time - now;
        showBoost();
    } else {
        root_.widget<TextBox>("btn_timeBuff/txt_addBuff").setText(std::string(texts[Text::boost]));
        addClickListener1(
            boostButton,
            [this] {
                // The reference is fetched before the removal, which may destroy the popup and
                // with it the client_ that the next line would need.
                Client& client = client_;
                removeFromParent();
                client.director().push(std::make_unique<SceneCityBuffItem>(client, IslandBuffRow::gathering));
            },
            client_.engine().audio());
    }
    // The listener is in place before the request goes out, so the answer cannot come too early
    // for it.
    keep(listenTo<GetResourceArmy>(
        client_.events(),
        [this](const GetResourceArmy::Answer& answer) {
            fillTroopGrid(root_.widget<ListView>("list_army"), client_, answer.army, LOOK);
        },
        this));
    client_.request().send(GetResourceArmy{point_.mid});
    every(1, [this] { tick(true); });
}

// Needs rates_ and the finished text of the hourly rate, because the label is placed by that
// text's width. With the rate's box at x 100 and 80 wide, the label starts at 185.
void PopupResourceInfo::showBoost() {
    auto& rate = root_.widget<TextBox>("txt_speedNum");
    const FontSpec font{
        .file = "fonts/Lato-Bold.ttf", .size = BOOST_FONT_SIZE, .color = BOOST_COLOR, .outline = BOOST_OUTLINE};
    const auto gain = static_cast<std::int64_t>(std::floor(rates_->boostPerHour));
    // Added to the rate's own parent, so that the box measured below and the label's position
    // share the same coordinates.
    auto& label = rate.parent()->add<TextBox>(client_.engine().fonts(), font, fmt::format("+{}/h", gain));
    label.setName("txt_boost");
    label.setAnchor({0, 0.5});
    const Rect box = rate.boundingBox();
    label.setPosition({box.x + box.width + BOOST_GAP, box.y + box.height / 2});
}

void PopupResourceInfo::onEnter() {
    PopupLayer::onEnter();
    // Fills in the figures at once instead of a second later. Closing is not allowed here, so the
    // sheet is not removed in the middle of entering the stage.
    if (rates_) tick(false);
}

// The amount is reckoned from the whole time since beginTime_, not added up tick by tick, so a
// late tick leaves no error behind. mayClose false still updates the figures and the boost's
// count.
void PopupResourceInfo::tick(bool mayClose) {
    const std::int64_t elapsed = client_.stores().system().getServerTime() - beginTime_;
    const GatherCount count = gatherCount(rates_->perSecond, elapsed, point_.value);
    root_.widget<TextBox>("txt_gatherNum").setText(formatNumber(count.gathered));
    root_.widget<TextBox>("txt_totalNum").setText(formatNumber(std::max<std::int64_t>(0, count.left)));
    if (boostLeft_) {
        root_.widget<TextBox>("txt_timeBuffNum").setText(SystemProxy::format(*boostLeft_));
        // Shows the seconds first and lowers them after: at 1 it shows 1, falls to 0 and closes.
        // The return keeps the removal below from running a second time.
        if (--*boostLeft_ <= 0 && mayClose) return removeFromParent();
    }
    if (count.left <= 0 && mayClose) removeFromParent();
}

} // namespace vz
