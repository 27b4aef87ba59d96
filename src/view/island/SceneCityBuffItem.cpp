/*
 * Shows one kind of island buff with the items that grant it, and sends the requests to use or buy
 * them. The constructor draws the gold, the bar and the list from the stores, then listens for the
 * answers to those two requests. A tap changes nothing on the screen by itself: the answer is
 * applied to the stores first, and the bar and the list are then drawn again from them. The bar
 * decides the height of the list, so showBuff runs before fillList both times.
 */
#include "view/island/SceneCityBuffItem.h"

#include "app/Received.h"
#include "app/Strings.h"
#include "config/IslandBuffRow.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/ItemAnswers.h"
#include "protocol/ProfileMessages.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/parts/ItemRow.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// How much of the window the header and the footer's edge keep from the list, without and with the buff's bar.
constexpr double BESIDE_LIST = 200;
// Larger than the value without the bar by 60, the height that the list gives up to it.
constexpr double BESIDE_LIST_AND_BAR = 260;
/// The parchment reaches this far round the list, and clears the bar above it.
constexpr double GROUND_MARGIN = 8;
/// The explanation's row is this much higher than its words.
constexpr double TIPS_PADDING = 24;

} // namespace

SceneCityBuffItem::SceneCityBuffItem(Client& client, int number)
    : SceneBase(client.platform()), client_(client), row_(client.rules().islandBuffs.find(number)),
      root_(addChild(client.layouts().loadScene("layout/Scene_SpeedUp"))),
      list_(root_.widget<ListView>("list_speedUp")), listGround_(root_.widget<Node>("img_listBg")),
      countdown_(root_.widget<Node>("img_loadingBg"), root_.widget<ProgressBar>("prograss_queue"),
                 root_.widget<TextBox>("img_loadingBg/txt_timeDown")) {
    setName("cityBuffItem");
    const TextTable& texts = client.texts();
    (void)setUpPageHeader(root_, *this, client.engine().audio(), std::string(texts[Text::islandBuffs]));
    // A number that names no kind leaves this null: the header and the gold are still drawn, but
    // the title and the icon keep the layout's look and the list stays empty.
    if (row_) {
        root_.widget<TextBox>("txt_queue").setText(std::string(texts.get(row_->title)));
        root_.widget<ImageView>("img_timeIcon").setPicture(fmt::format("goods/{}.png", row_->icon));
    }
    showGold();
    // No record for the kind and a record without a buff come to the same: the list alone, with no
    // bar.
    const BuffRow* held = client.stores().buffs().getBuffById(number);
    showBuff(held ? held->buff : std::nullopt);
    fillList();
    listenToAnswers();
}

void SceneCityBuffItem::listenToAnswers() {
    EventBus& events = client_.events();
    // Neither listener looks at which item an answer is about, since the redraw reads everything
    // from the stores.
    keep(listenTo<UseGoods>(
        events,
        [this](const UseGoods::Answer& answer) {
            // Applied before the redraw, because granted reads the buff and the item counts back
            // from the stores.
            applyUse(client_.stores(), answer);
            granted();
        },
        this));
    keep(listenTo<BuyAndUseGoods>(
        events,
        [this](const BuyAndUseGoods::Answer& answer) {
            client_.showToast(client_.texts()[Text::boughtAndUsed]);
            applyUse(client_.stores(), answer);
            // Buying costs gold, so this answer redraws it too, after applyUse has brought the
            // store up to date.
            showGold();
            granted();
        },
        this));
}

void SceneCityBuffItem::granted() {
    // The kind's own record, which an answer without a buff, or with one of another kind, leaves as it was.
    const BuffRow* held = row_ ? client_.stores().buffs().getBuffById(row_->row) : nullptr;
    showBuff(held ? held->buff : std::nullopt);
    fillList();
}

void SceneCityBuffItem::showBuff(const std::optional<BuffRecord>& buff) {
    const double window = client_.director().designSize().height;
    // In a window 1000 high the list is 740 high with the bar and 800 without; the ground behind
    // it, with its margin above and below, is 756 or 816.
    const double height = window - (buff ? BESIDE_LIST_AND_BAR : BESIDE_LIST);
    list_.setContentSize({list_.contentSize().width, height});
    listGround_.setContentSize({listGround_.contentSize().width, height + 2 * GROUND_MARGIN});
    root_.widget<Node>("img_loadingBg").setVisible(buff.has_value());
    countdown_.start(buff, client_.stores().system().getServerTime());
}

void SceneCityBuffItem::fillList() {
    // The list is filled again after each answer, and without this the old rows would stay above
    // the new ones.
    list_.removeAllItems();
    if (!row_) return;
    auto tips = client_.layouts().loadNode("layout/Node_BuffTips");
    auto& words = tips->widget<TextBox>("txt_tips");
    words.setText(std::string(client_.texts().get(row_->tips)));
    // The words have to be set by now, since the row's height follows from theirs: words 60 high
    // make a row of 84, and are placed at 72, which is 12 below its top.
    tips->setContentSize({list_.contentSize().width, words.contentSize().height + TIPS_PADDING});
    words.setPosition({words.position().x, tips->contentSize().height - TIPS_PADDING / 2});
    list_.pushBack(std::move(tips));

    const GoodsProxy& goods = client_.stores().goods();
    // Taken once showBuff has sized the list. The rows keep to the box they were made with, so a
    // change of the list's height calls for new rows, which granted makes.
    const Rect touchable = list_.worldBox();
    for (const int gid : row_->contains) {
        auto item = createItemRow(
            client_, {gid, goods.getGoodsNum(gid), Text::packOwned, std::nullopt},
            [this, gid] { client_.request().send(UseGoods{.gid = gid, .num = 1}); }, [this, gid] { buy(gid); },
            touchable);
        // An item for which no row could be made is left out, and the others are still listed.
        if (!item) continue;
        item->setName(fmt::format("item_{}", gid));
        list_.pushBack(std::move(item));
    }
}

void SceneCityBuffItem::showGold() {
    root_.widget<TextBox>("btn_titleGold/txt_gold").setText(formatNumber(client_.stores().user().getGold()));
}

// Only opens the question with the price; the request is sent from the alert's callback, which
// reaches the client through this scene. An item that the rules do not know opens nothing.
void SceneCityBuffItem::buy(int gid) {
    const GoodsRow* goods = client_.rules().goods.find(gid);
    if (!goods) return;
    const TextTable& texts = client_.texts();
    Layer::addSelf(client_.director(), AlertGold::create(client_.screens(), texts.get(goods->name),
                                                         texts.get(goods->desc), shopPrice(client_, gid),
                                                         [this, gid] { client_.request().send(BuyAndUseGoods{gid}); }));
}

} // namespace vz
