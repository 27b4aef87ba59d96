/*
 * Draws one row of the march list from a variant that holds a merchant voyage, a fleet's march or
 * a camp, and sends its two taps on to the scene, the server or a new view. Fleets and camps get
 * their texts from setData, the voyage from updateMerchant, which reads it back from the store.
 * Between such changes the server clock drives tick, which moves the bar and the time, redraws an
 * ended voyage once, and reports a fleet that is home through onEnded_.
 */
#include "view/world/MarchTip.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/WorldUtil.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/Stores.h"
#include "protocol/MarchMessages.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/march/SceneQuicken.h"
#include "view/port/PopupMerchant.h"
#include "view/world/SceneWorld.h"

#include <fmt/format.h>

namespace vz {
namespace {

// Percent of the way covered: from 1000 to 1400, a now of 1100 gives 25. An empty or reversed span
// counts as done, which also avoids dividing by zero. The result is not clamped, so showMarch has
// to cap it at 100.
double progress(std::int64_t begin, std::int64_t end, std::int64_t now) {
    if (end <= begin) return 100;
    return static_cast<double>(now - begin) * 100 / static_cast<double>(end - begin);
}

} // namespace

MarchTip::MarchTip(SceneWorld& scene, DrawnMarch data, std::function<void(MarchTip&)> onEnded)
    : scene_(scene), client_(scene.client()), root_(addChild(client_.layouts().loadNode("layout/Node_March"))),
      data_(std::move(data)), onEnded_(std::move(onEnded)) {
    const bool merchant = std::holds_alternative<MerchantMarch>(data_);
    // Null for a camp, which therefore gets the occupy icon. The icon is chosen here alone, so a
    // later setData leaves it as it is.
    const auto* march = std::get_if<MarchRecord>(&data_);
    // A fleet's kind is shown as it was when it went out.
    root_.widget<ImageView>("img_flag")
        .setPicture(merchant ? "icon/icon_marchTrade.png"
                             : (march && world::marchIsBattle(march->type) ? "icon/icon_marchAttack.png"
                                                                           : "icon/icon_marchOccupy.png"));
    Audio& audio = client_.engine().audio();
    addClickListener(root_.widget<Node>("img_loadingBg"), [this] { tapBar(); }, audio, {});
    addClickListener(root_.widget<Node>("btn_marchBtn"), [this] { tapButton(); }, audio, {});
    listen<ServerTimeChanged>(client_.events(), [this](const ServerTimeChanged& time) { tick(time.time); });
    if (merchant)
        updateMerchant();
    else
        setData(data_);
}

std::int64_t MarchTip::getId() const {
    if (const auto* march = std::get_if<MarchRecord>(&data_)) return march->id;
    if (const auto* camp = std::get_if<CampRecord>(&data_)) return camp->id;
    return 0;
}

void MarchTip::setData(DrawnMarch data) {
    data_ = std::move(data);
    const TextTable& texts = client_.texts();
    auto& where = root_.widget<TextBox>("txt_XY");
    auto& button = root_.widget<TextBox>("btn_marchBtn/txt_jiasu");
    if (const auto* camp = std::get_if<CampRecord>(&data_)) {
        where.setText(std::string(texts[Text::camped]));
        button.setText(std::string(texts[Text::marchReturn]));
        root_.widget<TextBox>("txt_timeDown").setText(fmt::format("{},{}", camp->x, camp->y));
        // A camp has no time to count, so the bar stays full and the countdown's place shows the
        // tile; tick passes camps by and leaves both standing.
        root_.widget<ProgressBar>("loading_march").setPercent(100);
        return;
    }
    const auto* march = std::get_if<MarchRecord>(&data_);
    // A merchant voyage is not drawn here; updateMerchant does that.
    if (!march) return;
    if (march->action == world::MARCH_ACTION_WORK) {
        where.setText(std::string(texts[Text::stationed]));
        button.setText(std::string(texts[Text::marchReturn]));
    } else {
        where.setText(march->action == world::MARCH_ACTION_BACK
                          ? std::string(texts[Text::marchReturn])
                          : texts.format<Text::voyageTo>(march->to_x, march->to_y));
        button.setText(std::string(texts[Text::quicken]));
    }
    // Ticks at once, so that bar and time fit the new data before the next clock event. For a
    // homecoming that is already over this runs onEnded_, so the row may be out of the list when
    // setData returns.
    tick(client_.stores().system().getServerTime());
}

// Calls tick while the voyage is under way, and tick calls back here when it has ended. The two
// cannot loop, because each tests end_time against the same now.
void MarchTip::updateMerchant() {
    data_ = client_.stores().merchant().getMarch();
    const auto& voyage = std::get<MerchantMarch>(data_);
    const TextTable& texts = client_.texts();
    const std::int64_t now = client_.stores().system().getServerTime();
    auto& where = root_.widget<TextBox>("txt_XY");
    auto& button = root_.widget<TextBox>("btn_marchBtn/txt_jiasu");
    if (voyage.end_time > now) {
        where.setText(texts.format<Text::voyageTo>(voyage.to_x, voyage.to_y));
        button.setText(std::string(texts[Text::quicken]));
        tick(now);
    } else {
        // Ports are looked up by tile id. A target that is the player's own tile, or that has no
        // port row, is named as the home harbour.
        const PortRow* port = client_.rules().ports.find(static_cast<int>(world::getId(voyage.to_x, voyage.to_y)));
        where.setText(client_.stores().world().isMyCoordinate(voyage.to_x, voyage.to_y) || !port
                          ? std::string(texts[Text::homeHarbour])
                          : std::string(texts.get(port->name)));
        button.setText(std::string(texts[Text::trade]));
        // The full bar also marks the ended voyage as drawn: tick calls updateMerchant for an
        // ended voyage while the bar is below 100, and without this it would do so on each clock
        // event.
        root_.widget<ProgressBar>("loading_march").setPercent(100);
        root_.widget<TextBox>("txt_timeDown").setText(fmt::format("{},{}", voyage.to_x, voyage.to_y));
    }
}

void MarchTip::tick(std::int64_t now) {
    if (const auto* voyage = std::get_if<MerchantMarch>(&data_)) {
        if (voyage->end_time - now > 0) {
            root_.widget<ProgressBar>("loading_march").setPercent(progress(voyage->begin_time, voyage->end_time, now));
            root_.widget<TextBox>("txt_timeDown").setText(formatTime(voyage->end_time - now));
        } else if (root_.widget<ProgressBar>("loading_march").percent() < 100) {
            // The voyage ended while the row showed it under way.
            updateMerchant();
        }
        return;
    }
    if (const auto* march = std::get_if<MarchRecord>(&data_)) showMarch(*march, now);
}

void MarchTip::showMarch(const MarchRecord& march, std::int64_t now) {
    // Once end_time has passed, the time left stays at zero and the bar at 100. With a march from
    // 100 to 200 and a now of 250, progress gives 150 and is capped.
    const std::int64_t left = std::max<std::int64_t>(0, march.end_time - now);
    if (left == 0 && march.action == world::MARCH_ACTION_BACK) {
        // The callback takes this row out of the list, so nothing of the row may be touched after
        // it.
        if (onEnded_) onEnded_(*this);
        return;
    }
    root_.widget<ProgressBar>("loading_march")
        .setPercent(std::min(100.0, progress(march.begin_time, march.end_time, now)));
    root_.widget<TextBox>("txt_timeDown").setText(formatTime(left));
}

void MarchTip::tapBar() {
    if (const auto* voyage = std::get_if<MerchantMarch>(&data_)) {
        if (voyage->end_time > client_.stores().system().getServerTime()) return scene_.addTroopTip(voyage->id);
        // When from_x tests false, the tap leads to the player's castle instead of the voyage's
        // target.
        if (!voyage->from_x) {
            const world::Tile castle = client_.stores().world().getCoordinate();
            return scene_.jumpTo(castle.x, castle.y);
        }
        return scene_.jumpAndTouch(voyage->to_x, voyage->to_y);
    }
    if (const auto* camp = std::get_if<CampRecord>(&data_)) return scene_.jumpAndTouch(camp->x, camp->y);
    // The voyage and the camp have returned above; std::get throws if data_ holds anything but a
    // march here.
    const auto& march = std::get<MarchRecord>(data_);
    if (march.action == world::MARCH_ACTION_WORK) return scene_.jumpAndTouch(march.to_x, march.to_y);
    scene_.addTroopTip(std::to_string(march.id));
}

void MarchTip::tapButton() {
    if (const auto* voyage = std::get_if<MerchantMarch>(&data_)) {
        if (voyage->end_time > client_.stores().system().getServerTime()) {
            client_.director().push(SceneQuicken::createForMerchant(client_, *voyage));
            return;
        }
        Layer::addSelf(client_.director(), std::make_unique<PopupMerchant>(client_));
        return;
    }
    if (const auto* camp = std::get_if<CampRecord>(&data_)) {
        client_.request().send(CampBack{camp->x, camp->y});
        // The camp goes at once, without waiting for the server's answer. The store drops it
        // before the point is updated, since a redraw from the store, as ObjectLayer::updatePoint
        // does it, would otherwise bring it back.
        client_.stores().world().removeObject(camp->x, camp->y);
        return scene_.updatePoint(camp->x, camp->y);
    }
    const auto* march = std::get_if<MarchRecord>(&data_);
    if (!march) return;
    if (march->action == world::MARCH_ACTION_WORK) return client_.request().send(GatherBack{march->id});
    client_.director().push(SceneQuicken::create(client_, *march));
}

} // namespace vz
