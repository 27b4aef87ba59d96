/*
 * Fills the sheet of one cage from its own copy of the world record and takes one of two paths at
 * construction: a cage with a fish, or an empty one. For a fish, the rule tables and the server
 * time give the pictures, bonuses and waits, and a one-second ticker counts the waits down. The
 * yield starts at 0 and gets its value when the joint count is answered. The buttons send an order
 * for the cage's tile and close the sheet, or open a further popup.
 */
#include "view/cage/PopupCageDetail.h"

#include "app/Click.h"
#include "app/Received.h"
#include "config/SeaRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "protocol/CageMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/cage/PopupFishList.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// The bonus of each sea ring, in per cent.
constexpr int ZONE_BONUS = 4;
// Ceiling of the link bonus as shown, at one per cent a link: a count of 130 reads +100%.
constexpr int MOST_LINKS = 100;

std::string percent(int value) {
    return fmt::format("+{}%", value);
}

// Percentage of a wait that has passed: a period of 3600 with 900 left gives 75. A period of 0,
// which tick() passes when the fish has no rule row, gives a full bar and avoids a division by
// zero.
double filled(std::int64_t period, std::int64_t left) {
    return period > 0 ? static_cast<double>(period - left) * 100.0 / static_cast<double>(period) : 100.0;
}

} // namespace

PopupCageDetail::PopupCageDetail(Client& client, const WorldObject& cage)
    : client_(client), cage_(cage), root_(addChild(client.layouts().loadLayer("layout/Layer_CageDetails"))) {
    holdTouchesOn(root_.widget<Node>("panel"));
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, client.engine().audio());
    if (cage_.fish) {
        showFish(*cage_.fish);
    } else {
        showEmpty();
    }
}

void PopupCageDetail::showFish(const CageFish& fish) {
    root_.widget<Node>("panel_haveFish").setVisible(true);
    root_.widget<Node>("panel_noFish").setVisible(false);
    // Stays null for a fish that the table does not know; tick() and showJoints() check for that
    // before they read the row.
    fish_ = client_.rules().fishes.find(fish.fid);
    if (const GoodsRow* goods = client_.rules().goods.find(fish.fid)) {
        root_.widget<ImageView>("img_fish").setPicture(goodsPicture(*goods));
    }
    const sea::FishOutput output = fish_ ? sea::outputOf(*fish_) : sea::FishOutput{};
    root_.widget<ImageView>("img_yieldsIcon").setPicture(resourceIcon(output.kind));
    root_.widget<TextBox>("txt_foodsValue").setText("0");
    // Zone 3, for example, reads +12%.
    root_.widget<TextBox>("txt_addAreaValue").setText(percent(world::getZone(cage_.x, cage_.y) * ZONE_BONUS));
    root_.widget<TextBox>("txt_addTerritoryValue").setText(percent(0));
    root_.widget<TextBox>("txt_addLinkFishValue").setText(percent(0));

    // The server time is read once here. From then on tick() takes seconds off the two differences
    // without asking for the time again.
    const std::int64_t now = client_.stores().system().getServerTime();
    outputLeft_ = fish.gain_time - now;
    hungerLeft_ = fish.feed_time - now;
    // This first call fills the labels and bars at once and already takes one second off. If both
    // waits are over by then, no ticker is started.
    if (!tick()) {
        ticker_ = every(1, [this] {
            if (tick() && ticker_) stop(*ticker_);
        });
    }

    // The listener is in place before the request goes out, so the answer cannot be missed. An
    // answer that comes with its request is dropped when that request was for another tile; one
    // without a request is accepted.
    keep(listenTo<GetJointCount>(
        client_.events(),
        [this](const GetJointCount::Answer& answer, const GetJointCount* sent) {
            if (sent && (sent->x != cage_.x || sent->y != cage_.y)) return;
            showJoints(answer.count, answer.has_castle);
        },
        this));
    client_.request().send(GetJointCount{cage_.x, cage_.y});

    Audio& audio = client_.engine().audio();
    addClickListener1(
        root_.widget<Button>("btn_release"), [this] { askRelease(); }, audio);
    // Reclaiming sends its order straight from the tap, whereas release first goes through the
    // question in askRelease().
    addClickListener1(
        root_.widget<Button>("btn_reclaim"),
        [this] {
            client_.request().send(RecycleFish{cage_.x, cage_.y});
            removeFromParent();
        },
        audio);
}

void PopupCageDetail::showEmpty() {
    root_.widget<Node>("panel_haveFish").setVisible(false);
    root_.widget<Node>("panel_noFish").setVisible(true);
    // The fish list is given the tile while this sheet still holds cage_; closing the sheet comes
    // last.
    addClickListener1(
        root_.widget<Button>("btn_breed"),
        [this] {
            Layer::addSelf(client_.director(), std::make_unique<PopupFishList>(client_, cage_.x, cage_.y));
            removeFromParent();
        },
        client_.engine().audio());
}

// Each wait stops at 0 on its own, so a time already past, such as -5, shows as 0, and one wait
// can end while the other runs on.
bool PopupCageDetail::tick() {
    outputLeft_ = std::max<std::int64_t>(outputLeft_ - 1, 0);
    hungerLeft_ = std::max<std::int64_t>(hungerLeft_ - 1, 0);
    root_.widget<TextBox>("txt_outputTime").setText(SystemProxy::format(outputLeft_));
    root_.widget<TextBox>("txt_hungerTime").setText(SystemProxy::format(hungerLeft_));
    root_.widget<ProgressBar>("img_progressBar").setPercent(filled(fish_ ? fish_->pTime : 0, outputLeft_));
    root_.widget<ProgressBar>("img_progressBar_H").setPercent(filled(fish_ ? fish_->hTime : 0, hungerLeft_));
    return outputLeft_ == 0 && hungerLeft_ == 0;
}

// Replaces the placeholders that showFish() set. Without a fish row the link bonus is still shown
// but the yield stays at 0; a cage level that the table lacks counts with a buff of 0.
void PopupCageDetail::showJoints(int count, bool hasCastle) {
    root_.widget<TextBox>("txt_addLinkFishValue").setText(percent(std::min(count, MOST_LINKS)));
    if (!fish_) return;
    const CageRow* level = client_.rules().cages.find(cage_.lv);
    const std::int64_t yield =
        sea::cageYield(*fish_, count, level ? level->addbuf : 0, world::getZone(cage_.x, cage_.y), hasCastle);
    root_.widget<TextBox>("txt_foodsValue").setText(std::to_string(yield));
}

// The order goes out from the alert's callback, which also closes this sheet. The name and the
// refund serve the question alone: the order carries just the tile.
void PopupCageDetail::askRelease() {
    const TextTable& texts = client_.texts();
    const int fid = cage_.fish ? cage_.fish->fid : 0;
    const GoodsRow* goods = client_.rules().goods.find(fid);
    const ShopRow* shop = client_.rules().shop.find(fid);
    // The server pays half the store price, in whole coins; a fish that the store does not sell brings none.
    const std::int64_t back = shop ? shop->curPrice / 2 : 0;
    const std::string name(texts.get(goods ? goods->name : 0));
    Layer::addSelf(client_.director(),
                   AlertNormal::create(client_.screens(), texts[Text::releaseFish],
                                       texts.format<Text::releaseFishPrice>(name, std::to_string(back)), [this] {
                                           client_.request().send(ReleaseFish{cage_.x, cage_.y});
                                           removeFromParent();
                                       }));
}

} // namespace vz
