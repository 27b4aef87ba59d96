/*
 * Shows the castle's fire as a clock and a bar, and lets the player put it out for stone. The time
 * left is worked out once from the stored end and the server's time, and tick() then counts it
 * down locally. The put-out button goes through an alert to the DouseFire request, and its answer
 * updates the stores and removes the popup.
 */
#include "view/island/PopupOnFire.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/SeaRules.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/WorldProxy.h"
#include "protocol/WorldMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"

namespace vz {

PopupOnFire::PopupOnFire(Client& client)
    : client_(client), root_(addChild(client.layouts().loadLayer("layout/Layer_BaseOnFire"))) {
    holdTouchesOn(root_.widget<Node>("panel"));
    Audio& audio = client.engine().audio();
    addClickListener1(
        root_.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_putOut"), [this] { askDouse(); }, audio);
    const auto price = static_cast<double>(sea::dousePrice(client.stores().user().getCastleLevel()));
    root_.widget<TextBox>("txt_price").setText(shortNumber(price));

    left_ = client.stores().world().getOnFireTime() - client.stores().system().getServerTime();
    // The first tick draws the clock at once. The repeating action starts only if time remains,
    // and stops itself at zero.
    if (!tick()) {
        ticker_ = every(1, [this] {
            if (tick() && ticker_) stop(*ticker_);
        });
    }

    keep(listenTo<DouseFire>(
        client.events(),
        [this](const DouseFire::Answer& answer) {
            Stores& stores = client_.stores();
            // The stone comes only with some answers; without it the stored amount stays.
            if (answer.stone) stores.user().updateStone(*answer.stone);
            // Cleared before CityOnFire goes out, so that whoever hears it finds the fire already
            // out in the store.
            stores.world().setOnFireTime(0);
            client_.engine().audio().playMusic("sound/music_world.mp3", true);
            client_.events().dispatch(CityOnFire{});
            // Comes last, since removal may end the popup and nothing here may touch it
            // afterwards.
            removeFromParent();
        },
        this));
}

// Counts down before it draws: of 7200 seconds the first call shows 7199, with the bar just over
// 50 for a fire of 14400. The time never falls below zero.
bool PopupOnFire::tick() {
    left_ = std::max<std::int64_t>(left_ - 1, 0);
    root_.widget<TextBox>("txt_barText").setText(formatTime(left_));
    root_.widget<ProgressBar>("img_progressBar")
        .setPercent(100.0 - static_cast<double>(left_) * 100.0 / static_cast<double>(sea::FIRE_SECONDS));
    return left_ == 0;
}

void PopupOnFire::askDouse() {
    const TextTable& texts = client_.texts();
    Layer::addSelf(client_.director(),
                   AlertNormal::create(client_.screens(), texts[Text::douseFire], texts[Text::douseFireQuestion],
                                       [this] { client_.request().send(DouseFire{}); }));
}

} // namespace vz
