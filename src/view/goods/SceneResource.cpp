/*
 * Lists the packs of the chosen tab's resource and lets each row use a pack or buy one. A tab
 * change or a UseGoods answer runs rebuild, which reads the packs anew from the stores. A purchase
 * goes from the row to buyAndUse, through the gold alert to the request, and its answer updates
 * the user's totals and the gold shown.
 */
#include "view/goods/SceneResource.h"

#include "app/Click.h"
#include "app/Received.h"
#include "app/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "model/ItemAnswers.h"
#include "view/alert/AlertGold.h"
#include "view/base/Client.h"
#include "view/goods/PopupUseItem.h"
#include "view/parts/ItemRow.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {

namespace {

// Indexed by the tab bar's place from 0, so the order must match both the tabs built in the
// constructor and the Tab values less one.
constexpr GoodsRow::Kind PACKS[] = {GoodsRow::foodPack, GoodsRow::stonePack, GoodsRow::metalPack, GoodsRow::oilPack};

} // namespace

SceneResource::SceneResource(Client& client, int tab, std::function<void()> afterBack)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_Resource"))),
      list_(root_.widget<ListView>("node_footer/list_resource")), gold_(root_.widget<TextBox>("txt_diamond")) {
    setName("resource");
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(client.texts()[Text::resource]), std::move(afterBack));
    client.layouts().stretch(list_);
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));
    const auto tabOfNames = [this](const char* button, const char* label) {
        return TabBar::Tab{root_.widget<Button>(button), root_.widget<TextBox>(label)};
    };
    // Built in the body and not in the initialiser list, hence the optional. rebuild reads
    // tabs_->chosen(), so the bar has to exist before its callback can run.
    tabs_.emplace(std::vector{tabOfNames("btn_liang", "txt_liang"), tabOfNames("btn_shi", "txt_shi"),
                              tabOfNames("btn_kuang", "txt_kuang"), tabOfNames("btn_you", "txt_you")},
                  audio, [this](std::size_t) { rebuild(); });
    // Tab counts from 1 and the bar from 0: oil, 4, becomes 3, while 0 or 7 falls back to 0, the
    // food tab.
    tabs_->choose(tab >= food && tab <= oil ? static_cast<std::size_t>(tab - 1) : 0);

    keep(listenTo<UseGoods>(
        client.events(),
        [this](const UseGoods::Answer& answer) {
            applyUse(client_.stores(), answer);
            rebuild();
        },
        this));
    keep(listenTo<BuyAndUseGoods>(
        client.events(),
        [this](const BuyAndUseGoods::Answer& answer) {
            client_.showToast(client_.texts()[Text::boughtAndUsed]);
            // The totals go into the store before showGold, which reads the gold from there.
            client_.stores().user().apply(answer.totals);
            showGold();
        },
        this));
}

// The match is exact, so "Stone" with a capital would give food.
SceneResource::Tab SceneResource::tabOf(std::string_view resource) {
    if (resource == "stone") return stone;
    if (resource == "metal") return metal;
    if (resource == "oil") return oil;
    return food;
}

void SceneResource::onEnter() {
    SceneBase::onEnter();
    // The gold may have changed while another screen was in front, so it is read again on each
    // entry.
    showGold();
}

void SceneResource::showGold() {
    gold_.setText(formatNumber(client_.stores().user().getGold()));
}

void SceneResource::rebuild() {
    packs_ = client_.stores().goods().getResourcePacks(PACKS[tabs_->chosen()], client_.stores().user().getUserLevel());
    list_.removeAllItems();
    for (const BagEntry& pack : packs_) {
        // A pack without a row is left out of the list but stays in packs_, so places in the two
        // need not agree.
        if (auto row = newRow(pack)) list_.pushBack(std::move(row));
    }
}

std::unique_ptr<Node> SceneResource::newRow(const BagEntry& pack) {
    // The handlers copy the pack and its gid, because the next rebuild replaces packs_ and would
    // leave a reference to its entries dangling.
    auto row = createItemRow(
        client_, {pack.gid, pack.num, Text::packOwned, Text::packNotOwned}, [this, pack] { use(pack); },
        [this, gid = pack.gid] { buyAndUse(gid); }, list_.worldBox());
    if (row) row->setName(fmt::format("pack_{}", pack.gid));
    return row;
}

void SceneResource::use(const BagEntry& pack) {
    // With a single pack there is no quantity to ask for, so the request goes out at once.
    if (pack.num == 1) return client_.request().send(UseGoods{.gid = pack.gid, .num = 1});
    auto popup =
        PopupUseItem::create(client_, pack.gid, pack.num, [this](std::int64_t, const UseGoods::Answer&) { rebuild(); });
    if (popup) addChild(std::move(popup), Z_POPUP);
}

void SceneResource::buyAndUse(int gid) {
    const GoodsRow* goods = client_.rules().goods.find(gid);
    const ShopRow* shop = client_.rules().shop.find(gid);
    // Both rows are needed: the goods row for the description, the shop row for the price.
    if (!goods || !shop) return;
    const TextTable& texts = client_.texts();
    const std::string content = fmt::format("{}{}", texts[Text::packNotOwned], texts.get(goods->desc));
    Layer::addSelf(client_.director(), AlertGold::create(client_.screens(), "", content, shop->curPrice,
                                                         [this, gid] { client_.request().send(BuyAndUseGoods{gid}); }));
}

} // namespace vz
