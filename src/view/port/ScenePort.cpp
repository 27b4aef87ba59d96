/*
 * Shows a port's market beside the ship's hold and keeps both in step with the server. Entering
 * the scene either draws the stored prices or asks for new ones, and the market answer is written
 * to the merchant store before the lists are rebuilt from it. Server time drives a countdown that
 * asks again when the price period ends. A trade's answer updates the stores first and then
 * replaces the whole scene, so the new one reads the new balance and load.
 */
#include "view/port/ScenePort.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "config/SeaRules.h"
#include "core/Saturating.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/SystemProxy.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/base/MapView.h"
#include "view/goods/SceneResource.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"
#include "view/port/PopupBuyGoods.h"
#include "view/port/PopupSellGoods.h"
#include "view/port/PopupSellResult.h"
#include "view/port/PortVoyage.h"

#include <fmt/format.h>

namespace vz {

namespace {

constexpr Color3 IN_PORT{0, 104, 0};
constexpr Color3 AWAY{255, 0, 0};
constexpr int STARS = 5;

} // namespace

// Callers must check for null, which means that the tables hold no port at this tile. The sale is
// passed on only after a trade, to have its result shown on first entry.
std::unique_ptr<ScenePort> ScenePort::create(Client& client, int x, int y, std::optional<SellWares::Answer> sale) {
    const PortRow* port = client.rules().ports.find(world::getId(x, y));
    if (!port) return nullptr;
    return std::unique_ptr<ScenePort>(new ScenePort(client, *port, x, y, std::move(sale)));
}

ScenePort::ScenePort(Client& client, const PortRow& port, int x, int y, std::optional<SellWares::Answer> sale)
    : SceneBase(client.platform()), client_(client), port_(port), x_(x), y_(y), portId_(world::getId(x, y)),
      sale_(std::move(sale)), root_(addChild(client.layouts().loadScene("layout/Scene_Port"))),
      market_(root_.widget<ListView>("list_goods")), hold_(root_.widget<ListView>("list_myGoods")),
      inPort_(client.stores().merchant().isInPort(x, y)) {
    // The castle level picks the ship, whose weight limits the hold. Without a matching ship the
    // capacity is 0: the load bar then shows full and buying is refused.
    const ShipRow* ship = client.rules().ships.find(client.stores().user().getCastleLevel());
    capacity_ = ship ? ship->weight : 0;
    showHeader();
    listenToAnswers();
    // Ticks may arrive before there are prices to count down; tick ignores them until rebuild has
    // run once.
    listen<ServerTimeChanged>(client.events(), [this](const ServerTimeChanged& changed) { tick(changed.time); });
}

void ScenePort::showHeader() {
    const TextTable& texts = client_.texts();
    Audio& audio = client_.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(texts.get(port_.name)));
    root_.widget<TextBox>("txt_gold").setText(shortNumber(static_cast<double>(client_.stores().user().getStone())));
    addClickListener1(
        root_.widget<Button>("btn_titleGold"),
        [this] { client_.director().push(std::make_unique<SceneResource>(client_, SceneResource::stone)); }, audio);
    // The tax is shown as fifteen per cent whatever the server withholds, as the sale's result shows it too.
    root_.widget<TextBox>("txt_texRate").setText(std::string(texts[Text::taxRate]) + "15%");
    auto& note = root_.widget<TextBox>("txt_shipNote");
    note.setText(std::string(texts[inPort_ ? Text::shipHere : Text::shipElsewhere]));
    note.setColor(inPort_ ? IN_PORT : AWAY);

    auto& go = root_.widget<Button>("btn_go");
    go.setVisible(!inPort_);
    addClickListener1(
        go, [this] { sail(); }, audio);
    addClickListener1(
        root_.widget<Button>("btn_go_0"),
        [this] {
            client_.director().popToRoot();
            if (MapView* map = client_.map()) map->jumpTo(x_, y_);
        },
        audio);
}

void ScenePort::listenToAnswers() {
    keep(listenTo<GetPortMarket>(
        client_.events(),
        [this](const GetPortMarket::Answer& answer, const GetPortMarket* sent) {
            // An answer to a request for another port must not be stored under this port's id. An
            // answer that comes without its request is taken as meant for this port.
            if (sent && (sent->x != x_ || sent->y != y_)) return;
            MerchantProxy& merchant = client_.stores().merchant();
            merchant.setBuying(portId_, answer.buying);
            merchant.setSelling(portId_, answer.selling);
            merchant.setEndTime(portId_, answer.end_time);
            // Clearing the flag lets askMarket send again at the end of the next period.
            asking_ = false;
            rebuild();
        },
        this));
    keep(listenTo<BuyWares>(
        client_.events(),
        [this](const BuyWares::Answer& answer) {
            // A purchase answers with the new balance, which is stored as it is, whereas a sale
            // answers with the proceeds, which are added below.
            client_.stores().user().updateStone(answer.stone);
            client_.stores().merchant().updateGoods(answer.gid, answer.num, answer.price);
            // No sale is handed over here, so the fresh scene opens without the result popup.
            if (auto fresh = create(client_, x_, y_)) client_.director().replace(std::move(fresh));
        },
        this));
    keep(listenTo<SellWares>(
        client_.events(),
        [this](const SellWares::Answer& answer) {
            UserProxy& user = client_.stores().user();
            // The proceeds go on top of the current balance: 500 held and 200 earned make 700.
            user.updateStone(user.getStone() + answer.stone);
            client_.stores().merchant().updateGoods(answer.gid, answer.num);
            if (auto fresh = create(client_, x_, y_, answer)) client_.director().replace(std::move(fresh));
        },
        this));
}

// This also runs when the player comes back from a screen pushed on top, so the prices are checked
// for expiry again. Expired prices are not drawn; the lists wait for the answer to the request.
void ScenePort::onEnter() {
    SceneBase::onEnter();
    if (client_.stores().merchant().hasExpired(portId_)) {
        askMarket();
    } else {
        rebuild();
    }
    // The entered flag keeps an old sale's result from popping up again on a later entry.
    if (!entered_ && sale_) Layer::addSelf(client_.director(), std::make_unique<PopupSellResult>(client_, *sale_));
    entered_ = true;
}

void ScenePort::askMarket() {
    // While a request is out, both onEnter and tick can end up here, and a second request would be
    // redundant.
    if (asking_) return;
    asking_ = true;
    client_.request().send(GetPortMarket{x_, y_});
}

void ScenePort::rebuild() {
    showMarket();
    showHold();
    // From now on the store holds this port's prices, so the countdown has a period to follow.
    counting_ = true;
}

// Fills what market and hold rows share. A ware missing from the tables keeps the layout's
// picture, takes the name of text 0 and shows no stars. The trend is the port's price as a
// percentage of the table price: 150 against 120 shows 125%.
void ScenePort::dressRow(LayoutRoot& row, int gid, std::int64_t price) {
    const WareRow* ware = client_.rules().wares.find(gid);
    if (ware) row.widget<ImageView>("icon_goods").setPicture(warePicture(ware->icon));
    row.widget<TextBox>("txt_name").setText(std::string(client_.texts().get(ware ? ware->name : 0)));
    const int grade = ware ? ware->level : 0;
    for (int star = 1; star <= STARS; ++star) {
        row.widget<Node>(fmt::format("img_star{}", star)).setVisible(star <= grade);
    }
    // A ware that the tables do not price has no trend to show.
    row.widget<TextBox>("txt_wave")
        .setText(ware && ware->price > 0 ? fmt::format("{}%", saturatingMul(price, 100) / ware->price)
                                         : std::string("-"));
}

void ScenePort::showMarket() {
    market_.removeAllItems();
    const TextTable& texts = client_.texts();
    for (const WarePrice& offer : client_.stores().merchant().getBuying(portId_)) {
        auto row = client_.layouts().loadNode("layout/Node_PortGoods");
        dressRow(*row, offer.gid, offer.price);
        row->widget<TextBox>("txt_price").setText(formatNumber(offer.price));
        row->widget<TextBox>("txt_num").setVisible(false);
        auto& button = row->widget<Button>("btn_buyOrSale");
        button.setVisible(inPort_);
        row->widget<TextBox>("txt_buyOrSale").setText(std::string(texts[Text::buy]));
        // The offer is captured by value because the loop variable is gone by the time of the tap.
        // The load is read at the tap too, and a load equal to the capacity already counts as
        // full.
        addClickListener2(
            button,
            [this, offer] {
                if (client_.stores().merchant().getLoad() >= capacity_) {
                    return client_.showToast(client_.texts()[Text::holdFull]);
                }
                Layer::addSelf(client_.director(), std::make_unique<PopupBuyGoods>(client_, x_, y_, offer));
            },
            client_.engine().audio(), market_.worldBox());
        market_.pushBack(std::move(row));
    }
}

void ScenePort::showHold() {
    hold_.removeAllItems();
    const MerchantProxy& merchant = client_.stores().merchant();
    const std::map<int, std::int64_t>& selling = merchant.getSelling(portId_);
    const TextTable& texts = client_.texts();
    for (const CargoEntry& entry : merchant.getGoods()) {
        auto row = client_.layouts().loadNode("layout/Node_PortGoods");
        // The port's selling map decides whether a ware can be sold here. The row then shows the
        // port's price with the hold entry's own price in brackets, such as 120 (100).
        const auto paid = selling.find(entry.gid);
        const bool bought = paid != selling.end();
        dressRow(*row, entry.gid, bought ? paid->second : 0);
        // A ware that this port does not buy shows a dash where its price would be, and cannot be sold here.
        row->widget<TextBox>("txt_price")
            .setText(bought ? fmt::format("{} ({})", formatNumber(paid->second), formatNumber(entry.price))
                            : fmt::format("- ({})", formatNumber(entry.price)));
        // dressRow was given a price of 0 for this ware and may have written 0%, so the dash has
        // to be set after it.
        if (!bought) row->widget<TextBox>("txt_wave").setText("-");
        row->widget<TextBox>("txt_num").setText("x" + formatNumber(entry.num));
        auto& button = row->widget<Button>("btn_buyOrSale");
        button.setVisible(inPort_ && bought);
        row->widget<TextBox>("txt_buyOrSale").setText(std::string(texts[Text::sell]));
        if (bought) {
            // The price is copied into the handler, because a later market answer replaces the
            // stored prices and the map iterator could not be relied on by then.
            addClickListener2(
                button,
                [this, entry, price = paid->second] {
                    Layer::addSelf(client_.director(), std::make_unique<PopupSellGoods>(client_, x_, y_, entry, price));
                },
                client_.engine().audio(), hold_.worldBox());
        }
        hold_.pushBack(std::move(row));
    }
    const std::int64_t load = merchant.getLoad();
    // A load of 50 in a hold of 200 fills the bar to 25 per cent. Zero capacity takes the fixed
    // 100 and avoids a division by zero.
    root_.widget<ProgressBar>("img_loadBar")
        .setPercent(capacity_ > 0 ? static_cast<double>(load) * 100.0 / static_cast<double>(capacity_) : 100.0);
    root_.widget<TextBox>("txt_loadBarNum").setText(fmt::format("{}/{}", load, capacity_));
}

// Shows the time left, or asks for new prices when none is left. With an end of 1000, a tick at
// 990 shows ten seconds and a tick at 1000 sends the request. An unknown end counts as run out.
void ScenePort::tick(std::int64_t now) {
    if (!counting_) return;
    const std::optional<std::int64_t> end = client_.stores().merchant().getEndTime(portId_);
    const std::int64_t left = end ? *end - now : 0;
    if (left > 0) {
        root_.widget<TextBox>("txt_refreshValue").setText(formatTime(left));
        return;
    }
    // An answer that brought no later end asks nothing more until a new period is known.
    if (askedAtEnd_ == end.value_or(0)) return;
    // An unknown end is remembered as 0. That differs from the empty initial value, so it too gets
    // its one request.
    askedAtEnd_ = end.value_or(0);
    askMarket();
}

void ScenePort::sail() {
    // The scenes are popped only once the order has gone out; a cancelled alert or a lack of
    // energy leaves the player on this screen.
    askVoyage(client_, x_, y_, [this] { client_.director().popToRoot(); });
}

} // namespace vz
