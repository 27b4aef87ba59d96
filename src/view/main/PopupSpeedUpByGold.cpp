/*
 * Offers to end a running job for gold. The constructor copies the building's record and reads the
 * time left, a tick each second lowers time and price, and the confirm button sends one of three
 * requests chosen by the job. A tap on it does not close the popup: that waits for an answer over
 * the client's events, whose handler updates the stores before the popup goes. The count reaching
 * zero closes it as well.
 */
#include "view/main/PopupSpeedUpByGold.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/GoldProxy.h"
#include "model/SystemProxy.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"

namespace vz {

namespace {

/// Under the question, on the parchment.
constexpr Vec2 TIME_AT{252, 40};

} // namespace

std::unique_ptr<PopupSpeedUpByGold> PopupSpeedUpByGold::create(Client& client, int pos) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    return std::unique_ptr<PopupSpeedUpByGold>(new PopupSpeedUpByGold(client, *building));
}

PopupSpeedUpByGold::PopupSpeedUpByGold(Client& client, const BuildingRecord& building)
    : client_(client), building_(building) {
    const JobTime time = client.stores().building().getTimeInfo(building);
    // A building without a job that gold can end shows only the dim, which the next tap takes away.
    left_ = time.goldMethod.empty() ? 0 : time.left;
    // Returning here leaves time_ and price_ null, which is sound only because no tick or listener
    // has been set up to use them.
    if (left_ <= 0) return;
    build();
    closeOn<AccelerateBuildingByGold>([this](const AccelerateBuildingByGold::Answer& answer) {
        client_.stores().user().updateGold(answer.totals.gold);
        client_.stores().building().updateBuilding(answer.building);
    });
    closeOn<AccelerateTrainingByGold>([this](const AccelerateTrainingByGold::Answer& answer) {
        client_.stores().user().updateGold(answer.totals.gold);
        // The training record is stored with its end moved to the server's present time, so the
        // job reads as over whatever end the answer carried.
        BuildingRecord ended = answer.building;
        ended.end_time = client_.stores().system().getServerTime();
        client_.stores().building().updateBuilding(ended);
    });
    closeOn<AccelerateHealByGold>(
        [this](const AccelerateHealByGold::Answer& answer) { client_.stores().user().updateGold(answer.totals.gold); });
    // pay() never sends this command; listening for it closes the popup when an upgrade is
    // completed by another way.
    closeOn<CompleteUpgrade>([this](const CompleteUpgrade::Answer& answer) {
        client_.stores().user().apply(answer.totals);
        client_.stores().building().updateBuilding(answer.building);
    });
    // The first step fills in time and price and already takes a second off: a job with 90 seconds
    // left opens at 89.
    step();
    if (left_ > 0) ticking_ = time_->every(1, [this] { step(); });
}

void PopupSpeedUpByGold::build() {
    LayoutRoot& root = addChild(client_.layouts().loadLayer("layout/Layer_AlertByMoney"));
    const TextTable& texts = client_.texts();
    root.widget<TextBox>("txt_title").setText(std::string(texts[Text::speedUp]));
    auto& content = root.widget<TextBox>("txt_content");
    // Status is tested before the kind of building, as in pay(): an upgrading building of bid 3
    // gets the upgrade question, not the training one.
    if (building_.status == BuildingProxy::UPGRADING) {
        content.setText(std::string(texts[Text::finishUpgradeNow]));
    } else if (building_.bid >= 2 && building_.bid <= 5) {
        content.setText(std::string(texts[Text::finishTrainingNow]));
    } else if (building_.bid == BuildingProxy::HOSPITAL) {
        content.setText(std::string(texts[Text::finishHealNow]));
    }
    LayoutRoot& time = root.widget<Node>("panel/page").addChild(client_.layouts().loadNode("layout/Node_SpeedUpTime"));
    time.setPosition(TIME_AT);
    time_ = &time.widget<TextBox>("txt_time");
    root.widget<TextBox>("btn_buyUse/txt_confirm").setText(std::string(texts[Text::finishNow]));
    root.widget<Node>("img_gold").setVisible(false);
    price_ = &root.widget<TextBox>("btn_buyUse/txt_price");
    Audio& audio = client_.engine().audio();
    addClickListener1(
        root.widget<Button>("btn_buyUse"), [this] { pay(); }, audio);
    addClickListener1(
        root.widget<Button>("btn_cancel"), [this] { removeFromParent(); }, audio);
}

void PopupSpeedUpByGold::step() {
    --left_;
    time_->setText(client_.texts().format<Text::timeLeft>(SystemProxy::format(std::max<std::int64_t>(0, left_))));
    price_->setText(formatNumber(time2gold(static_cast<double>(std::max<std::int64_t>(0, left_)))));
    if (left_ > 0) return;
    // ticking_ is still empty during the constructor's own step, when there is no tick to stop.
    if (ticking_) time_->stop(*ticking_);
    removeFromParent();
}

void PopupSpeedUpByGold::pay() {
    const int pos = building_.pos;
    if (building_.status == BuildingProxy::UPGRADING) return client_.request().send(AccelerateBuildingByGold{pos});
    if (building_.bid == BuildingProxy::HOSPITAL) return client_.request().send(AccelerateHealByGold{pos});
    // Whatever is neither an upgrade nor in a hospital is sent as training.
    client_.request().send(AccelerateTrainingByGold{pos});
}

// Ties a command's answer to the popup's end. The handler runs first because it works through the
// popup's own client_, which may be gone after the removal.
template <class Command, class Handler>
void PopupSpeedUpByGold::closeOn(Handler handler) {
    keep(listenTo<Command>(
        client_.events(),
        [this, handler](const typename Command::Answer& answer) {
            handler(answer);
            removeFromParent();
        },
        this));
}

} // namespace vz
