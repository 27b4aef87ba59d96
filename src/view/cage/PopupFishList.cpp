/*
 * Shows two lists of fish in one list view, and a tab switch empties the view and builds the rows
 * of the other list. Both lists dress their rows through the same helper, then add a count or a
 * price and a tap listener of their own. A tap sends the fish's id with the tile given at
 * construction, then closes the popup. The bag is read once at construction, while the market is
 * read anew each time its tab is shown.
 */
#include "view/cage/PopupFishList.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/SeaRules.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "protocol/CageMessages.h"
#include "view/base/Client.h"
#include "view/parts/PictureNames.h"

namespace vz {

namespace {

// The values are the positions of the tabs in the vector given to the tab bar, so the two orders
// must agree.
enum Tab : std::size_t { bag = 0, market = 1 };

} // namespace

PopupFishList::PopupFishList(Client& client, int x, int y)
    : client_(client), x_(x), y_(y), root_(addChild(client.layouts().loadLayer("layout/Layer_PutMyFish"))),
      list_(root_.widget<ListView>("list_putMyFish")), bag_(client.stores().goods().getFish()) {
    auto& panel = root_.widget<Node>("panel");
    holdTouchesOn(panel);
    slideUp(panel);

    tabs_.emplace(
        std::vector<TabBar::Tab>{{root_.widget<Button>("btn_myFish"), root_.widget<TextBox>("txt_myFish")},
                                 {root_.widget<Button>("btn_fishStore"), root_.widget<TextBox>("txt_fishStore")}},
        client.engine().audio(), [this](std::size_t index) { index == bag ? showBag() : showMarket(); });
    // Comes after the tab bar is built, since tabs_ is empty until then. Choosing the market is
    // what gives the list its first rows.
    tabs_->choose(market);
    client.engine().audio().playEffect("sound/effect_click.mp3");
}

// Works for an id that the tables do not know: without a goods row the layout's own picture stays
// and the name is text 0, and without a fish row the output is a default one.
void PopupFishList::dressRow(LayoutRoot& row, int gid) {
    const GoodsRow* goods = client_.rules().goods.find(gid);
    if (goods) row.widget<ImageView>("img_fish").setPicture(goodsPicture(*goods));
    row.widget<TextBox>("txt_name").setText(std::string(client_.texts().get(goods ? goods->name : 0)));
    const FishRow* fish = client_.rules().fishes.find(gid);
    const sea::FishOutput output = fish ? sea::outputOf(*fish) : sea::FishOutput{};
    row.widget<ImageView>("img_liang").setPicture(resourceIcon(output.kind));
    row.widget<TextBox>("txt_outputNum").setText(client_.texts().format<Text::outputPerHarvest>(output.amount));
}

void PopupFishList::showBag() {
    list_.removeAllItems();
    // The label for an empty bag shares the layout with the market tab, so both tabs set its
    // visibility.
    root_.widget<TextBox>("txt_empty").setVisible(bag_.empty());
    for (const BagEntry& entry : bag_) {
        auto row = client_.layouts().loadNode("layout/Node_MyFish");
        dressRow(*row, entry.gid);
        row->widget<TextBox>("txt_num").setText("x" + formatNumber(entry.num));
        // The row is dressed before it is moved into the list, because the local pointer is empty
        // afterwards. The listener goes on the reference that the list returns.
        auto& added = list_.pushBack(std::move(row));
        // The id is copied into the listener, which outlives this loop and its entry.
        addClickListener2(
            added,
            [this, gid = entry.gid] {
                client_.request().send(PutFish{x_, y_, gid});
                removeFromParent();
            },
            client_.engine().audio());
    }
}

void PopupFishList::showMarket() {
    list_.removeAllItems();
    root_.widget<TextBox>("txt_empty").setVisible(false);
    for (const int gid : client_.stores().goods().getValidFish()) {
        auto row = client_.layouts().loadNode("layout/Node_BuyFishTab");
        dressRow(*row, gid);
        const ShopRow* shop = client_.rules().shop.find(gid);
        // A fish without a shop row is listed at a price of 0.
        row->widget<TextBox>("txt_price").setText(shortNumber(static_cast<double>(shop ? shop->curPrice : 0)));
        auto& added = list_.pushBack(std::move(row));
        // The market row sends a message of its own type, so that one order both buys the fish and
        // puts it in the cage.
        addClickListener2(
            added,
            [this, gid] {
                client_.request().send(PutFishByStone{x_, y_, gid});
                removeFromParent();
            },
            client_.engine().audio());
    }
}

} // namespace vz
