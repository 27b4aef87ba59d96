/*
 * Works out what a finished sale earned, shows it on a settlement layout, and sends coins flying
 * when there was a profit. The constructor computes the sums once from the server's answer and the
 * merchant store's record of the sold goods, then fills the text boxes from them. The coins wait
 * for onEnter, which hands the layout's gold icon to flyCoins as their starting place. From there
 * they belong to the running scene and not to the popup.
 */
#include "view/port/PopupSellResult.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "core/Saturating.h"
#include "engine/action/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/base/ZOrder.h"
#include "view/effect/Gold.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr int COINS = 5;
constexpr double COIN_STEP = 0.1;
constexpr double COIN_FLIGHT = 1;
constexpr double COIN_SCALE = 0.6;
/// Where the coins land: 60 points in from the window's right edge, 30 below its top.
constexpr Vec2 LANDING_INSET{60, 30};

} // namespace

// The answer's stone is what the player received after tax, so gross adds the tax back and profit
// takes off the recorded purchase cost. With stone 850, tax 150 and 100 wares recorded at 8, cost
// is 800, gross 1000, profit 50 and rate 6.25. A loss gives a negative profit and rate.
PopupSellResult::Sums PopupSellResult::sums(const SellWares::Answer& sale, const SaleRecord& recorded) {
    const std::int64_t cost = saturatingMul(recorded.price, recorded.num);
    Sums sums{.gross = saturatingAdd(sale.stone, sale.tax), .profit = saturatingSub(sale.stone, cost)};
    // A zero cost leaves the rate empty, which avoids dividing by zero and makes the constructor
    // blank the rate line.
    if (cost != 0) sums.rate = static_cast<double>(sums.profit) * 100.0 / static_cast<double>(cost);
    return sums;
}

PopupSellResult::PopupSellResult(Client& client, const SellWares::Answer& sale)
    : client_(client), sums_(sums(sale, client.stores().merchant().getSellGoods())) {
    auto& root = addChild(client.layouts().loadLayer("layout/Layer_Settlement"));
    holdTouchesOn(root.widget<Node>("panel"));
    client.engine().audio().playEffect("sound/effect_settlement.mp3");
    const TextTable& texts = client.texts();
    // The rate shown is the port's usual tax, whatever the answer withheld.
    root.widget<TextBox>("txt_taxRate").setText(std::string(texts[Text::taxRate]) + "15%");
    root.widget<TextBox>("txt_totalCostValue").setText(formatNumber(sums_.gross));
    root.widget<TextBox>("txt_taxValue").setText(formatNumber(sale.tax));
    root.widget<TextBox>("txt_profitValue").setText(formatNumber(sums_.profit));
    root.widget<TextBox>("txt_profitRate")
        .setText(sums_.rate ? texts.format<Text::profitRate>(fmt::format("{:.2f}", *sums_.rate)) : std::string());
    Audio& audio = client.engine().audio();
    addClickListener1(
        root.widget<Button>("btn_close"), [this] { removeFromParent(); }, audio);
    addClickListener1(
        root.widget<Button>("btn_ok"), [this] { removeFromParent(); }, audio);
}

void PopupSellResult::onEnter() {
    PopupLayer::onEnter();
    // A second entry must not launch the coins again, and a loss or an even sale launches none.
    if (flown_ || sums_.profit <= 0) return;
    flown_ = true;
    // The settlement layout is the first child because the constructor adds it before anything
    // else.
    if (auto* from = dynamic_cast<LayoutRoot*>(children().front().get()))
        flyCoins(from->widget<Node>("icon_profitGold"));
}

void PopupSellResult::flyCoins(Node& from) {
    Director& director = client_.director();
    const Size window = director.designSize();
    const Vec2 target{window.width - LANDING_INSET.x, window.height - LANDING_INSET.y};
    const Vec2 start = from.toWorld({from.contentSize().width / 2, from.contentSize().height / 2});
    for (int coin = 0; coin < COINS; ++coin) {
        // Each coin starts further right than the one before: 0, 20, 60, 120 and 200 points.
        const Vec2 at{start.x + 10.0 * coin * (coin + 1), start.y};
        // The coins leave a tenth of a second apart, the last of the five after 0.4 seconds.
        after(COIN_STEP * coin, [this, at, target] {
            Scene* scene = client_.director().runningScene();
            if (!scene) return;
            auto sprite = Gold::create(client_.engine());
            sprite->setScale(COIN_SCALE);
            sprite->setPosition(at);
            const double swing = client_.engine().random().between(-100, 100);
            const Vec2 middle{(at.x + target.x) / 2 + swing, (at.y + target.y) / 2};
            // The landing callback holds the audio instead of the popup, since a coin in the scene
            // can outlive the popup that launched it.
            Audio& audio = client_.engine().audio();
            sprite->run(sequence(bezierTo(COIN_FLIGHT, middle, middle, target),
                                 call([&audio] { audio.playEffect("sound/effect_get_stone.mp3"); }), removeSelf()));
            scene->addChild(std::move(sprite), Z_FLOAT);
        });
    }
}

} // namespace vz
