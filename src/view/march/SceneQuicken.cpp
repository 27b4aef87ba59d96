/*
 * Shows a voyage's remaining time and sends the commands that shorten it or call it home. `kind_`
 * picks the command, the rows and the title, while the clock and the list are shared by the three
 * settings. Taps change nothing here by themselves: item counts, gold and the voyage's times
 * change when the answers come. Each server tick runs `countDown`, which closes the screen once
 * the end is reached.
 */
#include "view/march/SceneQuicken.h"

#include "app/Received.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "engine/platform/Audio.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "protocol/MarchMessages.h"
#include "protocol/MerchantMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/parts/ItemRow.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vz {

namespace {

constexpr std::string_view SPEED_UP_SOUND = "sound/effect_speedUp.mp3";

} // namespace

std::unique_ptr<SceneQuicken> SceneQuicken::create(Client& client, const MarchRecord& march) {
    return std::unique_ptr<SceneQuicken>(
        new SceneQuicken(client, QuickenKind::march, march.id, march.begin_time, march.end_time));
}

// The merchant's commands carry no march id, so 0 fills the place and is not read for this kind.
std::unique_ptr<SceneQuicken> SceneQuicken::createForMerchant(Client& client, const MerchantMarch& voyage) {
    return std::unique_ptr<SceneQuicken>(
        new SceneQuicken(client, QuickenKind::merchant, 0, voyage.begin_time, voyage.end_time));
}

std::unique_ptr<SceneQuicken> SceneQuicken::createRecall(Client& client, const MarchRecord& march) {
    return std::unique_ptr<SceneQuicken>(
        new SceneQuicken(client, QuickenKind::recall, march.id, march.begin_time, march.end_time));
}

SceneQuicken::SceneQuicken(Client& client, QuickenKind kind, std::int64_t id, std::int64_t begin, std::int64_t end)
    : SceneBase(client.platform()), client_(client), kind_(kind), id_(id), begin_(begin), end_(end),
      root_(addChild(client.layouts().loadScene("layout/Scene_SpeedUp"))) {
    setName(kind == QuickenKind::recall ? "recall" : "quicken");
    const TextTable& texts = client.texts();
    (void)setUpPageHeader(root_, *this, client.engine().audio(),
                          std::string(texts[kind == QuickenKind::recall ? Text::recallFleet : Text::goldSpeedUp]));
    // The merchant's bar keeps the layout's own label.
    if (kind != QuickenKind::merchant) root_.widget<TextBox>("txt_queue").setText(std::string(texts[Text::queue]));
    client.layouts().stretch(root_.widget<Node>("list_speedUp"));
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    showGold();
    fillRows();
    listen<ServerTimeChanged>(client.events(), [this](const ServerTimeChanged& tick) { countDown(tick.time); });
    listenToAnswers();
}

// The handlers keep references to `goods` and `user`, which belong to the client's stores and not
// to this call, so they hold after it returns.
void SceneQuicken::listenToAnswers() {
    EventBus& events = client_.events();
    GoodsProxy& goods = client_.stores().goods();
    UserProxy& user = client_.stores().user();
    // One handler serves the march and the merchant, whose answers have the same fields.
    // `quickened` may close the screen if the voyage is now over, yet the bag is still updated.
    // The new count must be stored before `fillRows`, which reads it back.
    const auto byItem = [this, &goods](const auto& answer) {
        quickened(answer.march.begin_time, answer.march.end_time);
        goods.updateGoodsNum(answer.gid, answer.num);
        fillRows();
    };
    const auto byGold = [this, &user](const auto& answer) {
        quickened(answer.march.begin_time, answer.march.end_time);
        user.updateGold(answer.gold);
        showGold();
    };
    keep(listenTo<QuickenMarchByProps>(events, byItem, this));
    keep(listenTo<QuickenMarchByGold>(events, byGold, this));
    keep(listenTo<QuickenMerchantByProps>(events, byItem, this));
    keep(listenTo<QuickenMerchantByGold>(events, byGold, this));
    // A recall's answer is used only for what was paid; the voyage's new times are not taken up,
    // as the screen leaves.
    keep(listenTo<RecallMarchByProps>(
        events,
        [this, &goods](const RecallMarchByProps::Answer& answer) {
            goods.updateGoodsNum(answer.gid, answer.num);
            close();
        },
        this));
    keep(listenTo<RecallMarchByGold>(
        events,
        [this, &user](const RecallMarchByGold::Answer& answer) {
            user.updateGold(answer.gold);
            close();
        },
        this));
}

// Counts at once, so that the clock and bar need not wait for the next tick. A voyage already over
// closes the screen here.
void SceneQuicken::onEnter() {
    countDown(client_.stores().system().getServerTime());
}

void SceneQuicken::fillRows() {
    auto& list = root_.widget<ListView>("list_speedUp");
    // The list is filled anew after every item used, so the old rows go first or they would show
    // twice.
    list.removeAllItems();
    GoodsProxy& goods = client_.stores().goods();
    std::vector<ItemOffer> offers;
    if (kind_ == QuickenKind::recall) {
        // The horn is offered even when the player has 0 of it; the other kinds list what the bag
        // returns.
        offers.push_back({RECALL_HORN, goods.getGoodsNum(RECALL_HORN), Text::use, std::nullopt});
    } else {
        for (const BagEntry& item : goods.getQuickenItems())
            offers.push_back({item.gid, item.num, Text::packOwned, std::nullopt});
    }
    // The rows take touches only inside the list, under the header and above the window's edge.
    const Size window = client_.director().designSize();
    // In a window 1136 high the area runs from 10 to 946, which leaves 190 at the top for the
    // header.
    const Rect listArea{0, 10, window.width, window.height - 200};
    for (const ItemOffer& offer : offers) {
        // The handlers copy the item's id, since `offers` is gone when a button is tapped. A
        // recall's row gets no touch area.
        auto row = createItemRow(
            client_, offer, [this, gid = offer.gid] { use(gid); }, [this, gid = offer.gid] { buy(gid); },
            kind_ == QuickenKind::recall ? std::nullopt : std::optional(listArea));
        // An item for which no row can be made is left out, and the others still show.
        if (!row) continue;
        row->setName(fmt::format("item_{}", offer.gid));
        list.pushBack(std::move(row));
    }
    list.arrange();
}

void SceneQuicken::showGold() {
    root_.widget<TextBox>("btn_titleGold/txt_gold").setText(formatNumber(client_.stores().user().getGold()));
}

void SceneQuicken::countDown(std::int64_t now) {
    // A tick can still arrive after `close`, and must neither draw nor close again.
    if (isClosed()) return;
    const std::int64_t remaining = end_ - now;
    if (remaining <= 0) return close();
    root_.widget<TextBox>("img_loadingBg/txt_timeDown").setText(formatTime(remaining));
    // With begin 1000, end 1600 and now 1150, 450 are left and the bar stands at 150 * 100 / 600 =
    // 25 percent. The floor of 1 keeps a voyage with equal times from dividing by zero.
    const double length = static_cast<double>(std::max<std::int64_t>(1, end_ - begin_));
    root_.widget<ProgressBar>("prograss_queue").setPercent(static_cast<double>(now - begin_) * 100 / length);
}

void SceneQuicken::use(int gid) {
    Request& request = client_.request();
    switch (kind_) {
    case QuickenKind::march: return request.send(QuickenMarchByProps{id_, gid});
    case QuickenKind::merchant: return request.send(QuickenMerchantByProps{gid});
    // A recall names only the march, since the horn is the one item its list offers.
    case QuickenKind::recall: return request.send(RecallMarchByProps{id_});
    }
}

void SceneQuicken::buy(int gid) {
    const std::string_view title = client_.texts()[Text::goldSpeedUp];
    // Nothing is sent yet: the purchase is handed to the gold alert along with its price. The
    // item's id is copied because `buy` has returned by the time it runs.
    auto pay = [this, gid] {
        Request& request = client_.request();
        switch (kind_) {
        case QuickenKind::march: return request.send(QuickenMarchByGold{id_, gid});
        case QuickenKind::merchant: return request.send(QuickenMerchantByGold{gid});
        case QuickenKind::recall: return request.send(RecallMarchByGold{id_});
        }
    };
    Layer::addSelf(client_.director(),
                   AlertGold::create(client_.screens(), title, title, shopPrice(client_, gid), std::move(pay)));
}

void SceneQuicken::quickened(std::int64_t begin, std::int64_t end) {
    // Both times are replaced before counting, as the bar needs the pair. An end that is not after
    // the server's time closes the screen within this call.
    begin_ = begin;
    end_ = end;
    client_.engine().audio().playEffect(SPEED_UP_SOUND);
    countDown(client_.stores().system().getServerTime());
}

} // namespace vz
