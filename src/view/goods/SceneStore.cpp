/*
 * Shows the shop rows of one page, two to a table row, in cells that the table reuses. choose
 * points rows_ at one of the lists in the goods store, then refreshes the balance and reloads the
 * table, which asks back through rowCount, rowSize, makeCell and fillCell. A tap goes the other
 * way: shown_ turns the cell into its row, the side picks the item, and open shows the purchase
 * popup.
 */
#include "view/goods/SceneStore.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "model/UserProxy.h"
#include "view/base/Client.h"
#include "view/base/ZOrder.h"
#include "view/goods/PopupBuyItem.h"
#include "view/goods/SceneResource.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"

#include <string>

namespace vz {

namespace {

// Each item stands half of this from the middle of the cell.
constexpr double ITEM_GAP = 8;

TabBar::Tab tabOf(const LayoutRoot& root, const char* button, const char* label) {
    return {root.widget<Button>(button), root.widget<TextBox>(label)};
}

} // namespace

// rows_ starts on the hot list, so that rowCount and rows() have a list to read before the first
// tab is chosen.
SceneStore::SceneStore(Client& client, std::optional<int> tab)
    : client_(client), root_(addChild(client.layouts().loadScene("layout/Scene_Shop"))),
      balance_(root_.widget<Button>("node_header/btn_titleDiamond")),
      balanceText_(root_.widget<TextBox>("node_header/btn_titleDiamond/txt_diamond")),
      table_(root_.widget<Node>("node_footer/node_table").add<TableView>(static_cast<TableSource&>(*this))),
      tabs_({tabOf(root_, "btn_ziyuan", "txt_resource"), tabOf(root_, "btn_zengyi", "txt_zengyi"),
             tabOf(root_, "btn_qita", "txt_qita"), tabOf(root_, "btn_jinbi", "txt_jinbi"),
             tabOf(root_, "btn_hot", "txt_hot")},
            client.engine().audio(), [this](std::size_t index) { choose(static_cast<int>(index) + 1); }),
      rows_(&client.stores().goods().getStoreHot()) {
    setName("store");
    const TextTable& texts = client.texts();
    setUpPageHeader(root_, *this, client.engine().audio(), std::string(texts[Text::shop]));
    root_.widget<TextBox>("txt_resource").setText(std::string(texts[Text::resource]));
    root_.widget<TextBox>("txt_zengyi").setText(std::string(texts[Text::booster]));
    root_.widget<TextBox>("txt_qita").setText(std::string(texts[Text::war]));
    root_.widget<TextBox>("txt_jinbi").setText(std::string(texts[Text::fishMarket]));
    root_.widget<TextBox>("txt_hot").setText(std::string(texts[Text::hot]));
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));

    const Size window = client.director().designSize();
    // The size has to be set before cells are made, since makeCell lays out both items by the
    // table's width.
    table_.setContentSize({window.width - 10, window.height - 284});
    table_.setBounce(true);
    // The balance follows the total while the store is shown; onEnter catches what changed under another screen.
    listen<ResourceChanged>(client.events(), [this](const ResourceChanged& changed) {
        // Either key refreshes the balance on any page; showBalance decides which of the two
        // totals is shown.
        if (changed.key == "gold" || changed.key == "stone") showBalance();
    });
    // On the fish page the balance is stone, and leads to the stone packs.
    addClickListener1(
        balance_,
        [this] {
            // Written with this-> because the constructor's parameter tab hides the method of that
            // name. On the other pages the tap does nothing.
            if (this->tab() == fish)
                client_.director().push(std::make_unique<SceneResource>(client_, SceneResource::stone));
        },
        client.engine().audio());
    // Tab counts from 1 and the bar from 0, so hot, 5, is index 4. No tab, or one outside 1 to 5,
    // also ends there.
    tabs_.choose(static_cast<std::size_t>((tab && *tab >= resources && *tab <= hot ? *tab : hot) - 1));
}

void SceneStore::onEnter() {
    Scene::onEnter();
    showBalance();
}

// rows_ borrows the store's own list and copies nothing, so a change to that list shows in
// rowCount at once, but in the cells only when they are filled again.
void SceneStore::choose(int tab) {
    const GoodsProxy& goods = client_.stores().goods();
    switch (tab) {
    case resources: rows_ = &goods.getStoreResources(); break;
    case buffs: rows_ = &goods.getStoreBuff(); break;
    case others: rows_ = &goods.getStoreOthers(); break;
    case fish: rows_ = &goods.getStoreWar(); break;
    // Takes hot and any other number, so rows_ is set on every path.
    default: rows_ = &goods.getStoreHot(); break;
    }
    showBalance();
    // The table asks for its rows through rows_, so the new list must be in place before the
    // reload.
    table_.reload();
    table_.scrollToStart();
}

void SceneStore::showBalance() {
    const UserProxy& user = client_.stores().user();
    const bool stone = tab() == fish;
    // The picture names do not match the totals: btn_titleGold stands behind the stone balance and
    // btn_titleDiamond behind the gold.
    balance_.setPictures(stone ? "button/btn_titleGold.png" : "button/btn_titleDiamond.png");
    balanceText_.setText(stone ? shortNumber(static_cast<double>(user.getStone()))
                               : formatNumber(static_cast<double>(user.getGold())));
}

std::unique_ptr<Node> SceneStore::makeCell() {
    auto cell = std::make_unique<Node>();
    cell->setContentSize({table_.contentSize().width, ROW_HEIGHT});
    // The left item is added first and the right one second; fillCell finds them by that order.
    // The click handlers keep the cell and the side, not a row, because the cell will show other
    // rows later.
    for (const bool right : {false, true}) {
        auto item = client_.layouts().loadNode("layout/Node_Commodity");
        item->setName(right ? "item_right" : "item_left");
        const double half = table_.contentSize().width / 2;
        // In a table 630 wide the half is 315: the right item starts at 319 and the left one ends
        // at 311, which leaves the gap of 8. Both are centred in the height of the row.
        item->setPosition({right ? half + ITEM_GAP / 2 : half - ITEM_GAP / 2 - item->contentSize().width,
                           (ROW_HEIGHT - item->contentSize().height) / 2});
        // The button shows the press; the cell decides what the tap meant, from where it came down.
        addClickListener2(
            item->widget<Button>("btn_buy"), [this, &cell = *cell, right] { open(cell, right); },
            client_.engine().audio(), table_.worldBox());
        cell->addChild(std::move(item));
    }
    return cell;
}

void SceneStore::fillCell(Node& cell, std::size_t row) {
    // Overwrites the entry when the cell is reused, so a tap finds the row shown now and not the
    // one the cell was first filled with.
    shown_[&cell] = row;
    // The casts hold because makeCell gives a cell exactly these two loaded layouts as children.
    auto& left = static_cast<LayoutRoot&>(*cell.children()[0]);
    auto& right = static_cast<LayoutRoot&>(*cell.children()[1]);
    // Table row r shows items 2r and 2r + 1. rowCount rounds up, so the left item is there for
    // every row: 5 items make 3 rows, and the last shows item 4 alone.
    fillItem(left, *(*rows_)[row * 2]);
    const bool pair = row * 2 + 1 < rows_->size();
    right.setVisible(pair);
    if (pair) fillItem(right, *(*rows_)[row * 2 + 1]);
}

void SceneStore::fillItem(LayoutRoot& item, const ShopRow& row) const {
    const GoodsRow* goods = client_.rules().goods.find(row.gid);
    if (goods) {
        item.widget<ImageView>("img_itemBg").setPicture(goodsFrame(*goods));
        item.widget<ImageView>("img_commodity").setPicture(goodsPicture(*goods));
        item.widget<TextBox>("txt_title").setText(std::string(client_.texts().get(goods->name)));
    }
    item.widget<TextBox>("txt_price").setText(std::to_string(row.curPrice));
    const bool stone = tab() == fish;
    // The price icon follows the page just as the balance does: img_gold marks stone prices and
    // img_zuanshi the rest.
    item.widget<Node>("txt_price/img_gold").setVisible(stone);
    item.widget<Node>("txt_price/img_zuanshi").setVisible(!stone);
}

void SceneStore::open(const Node& cell, bool right) {
    const auto shown = shown_.find(&cell);
    // A cell that was never filled has no row to open.
    if (shown == shown_.end()) return;
    const std::size_t index = shown->second * 2 + (right ? 1 : 0);
    // With 5 items the empty right half of table row 2 gives index 5, which is past the end and
    // opens nothing.
    if (index >= rows_->size()) return;
    addChild(std::make_unique<PopupBuyItem>(client_, *(*rows_)[index]), Z_POPUP);
}

} // namespace vz
