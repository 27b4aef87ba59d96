/*
 * Fills a list with rows of goods cells and redoes it whole whenever the tab changes or a used
 * stack has finished its animation. stacks_, cells_ and open_ share one index, the place of a
 * stack in the filled list, so an index held by a click handler is good only until the next fill.
 * A tap runs through toggleDetail to openDetail; the band's button leads to use and its popup,
 * whose callback starts pulse, and pulse ends in fill.
 */
#include "view/goods/SceneGoods.h"

#include "app/Click.h"
#include "app/Strings.h"
#include "config/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/goods/PopupUseItem.h"
#include "view/parts/PageHeader.h"
#include "view/parts/PictureNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace vz {

namespace {

/// Where the band's arrow stands under the cell of a column.
constexpr double ARROW_STEP = 150;
// Column c puts the arrow at 50 + 150c: 50, 200, 350 or 500.
constexpr double ARROW_FIRST = 50;

/// The goods whose cell shows the amount that one of them holds.
bool showsAmount(int type) {
    // The first test is a range, so it depends on the order of the values in GoodsRow: any type
    // numbered between foodPack and oilPack passes.
    return (type >= GoodsRow::foodPack && type <= GoodsRow::oilPack) || type == GoodsRow::amount;
}

} // namespace

// Members are initialised in the order of their declaration, so root_ must stay declared before
// list_ and tabs_, which look up their widgets in it.
SceneGoods::SceneGoods(Client& client)
    : SceneBase(client.platform()), client_(client), root_(addChild(client.layouts().loadScene("layout/Scene_Goods"))),
      list_(root_.widget<ListView>("node_footer/list_goods")),
      tabs_({{root_.widget<Button>("node_header/btn_goods"), root_.widget<TextBox>("node_header/txt_goods")},
             {root_.widget<Button>("node_header/btn_fish"), root_.widget<TextBox>("node_header/txt_fish")}},
            client.engine().audio(), [this](std::size_t) { fill(); }) {
    setName("goods");
    const TextTable& texts = client.texts();
    setUpPageHeader(root_, *this, client.engine().audio(), std::string(texts[Text::backpack]));
    root_.widget<TextBox>("node_header/txt_goods").setText(std::string(texts[Text::bagGoods]));
    root_.widget<TextBox>("node_header/txt_fish").setText(std::string(texts[Text::bagFish]));
    // Stretched before the first tab is chosen, so that the box which fill takes from the list as
    // its touch area is the final one.
    client.layouts().stretch(list_);
    client.layouts().stretch(root_.widget<Node>("node_footer/img_listBg"));
    tabs_.choose(goods);
}

void SceneGoods::fill() {
    const GoodsProxy& bag = client_.stores().goods();
    const bool fish = tab() == Tab::fish;
    stacks_ = fish ? bag.getFish() : bag.getBags();
    // The band goes with the other items below. Were open_ kept, the next tap would make
    // toggleDetail remove a goods row in the band's place.
    open_.reset();
    // These are plain pointers to cells that the list owns through its rows, so they are dropped
    // together with the rows.
    cells_.clear();
    list_.removeAllItems();
    // Only touches that come down on the list itself reach its cells.
    const Rect clip = list_.worldBox();
    // Six stacks give a row of stacks 0 to 3 and a row of 4 and 5; the std::min below ends the
    // last row early.
    for (std::size_t first = 0; first < stacks_.size(); first += PER_ROW) {
        auto row = std::make_unique<Node>();
        row->setContentSize({ROW_WIDTH, ROW_HEIGHT});
        for (std::size_t stack = first; stack < std::min(first + PER_ROW, stacks_.size()); ++stack) {
            // The bag's lists hold known goods alone.
            const GoodsRow& goods = *client_.rules().goods.find(stacks_[stack].gid);
            auto cell = client_.layouts().loadNode("layout/Node_Goods");
            cell->setName(fmt::format("goods_{}", stacks_[stack].gid));
            cell->setPosition({CELL_STEP * static_cast<double>(stack - first), 0});
            cell->widget<ImageView>("img_goodsBg").setPicture(goodsFrame(goods));
            cell->widget<ImageView>("btn_goods").setPicture(goodsPicture(goods));
            auto& count = cell->widget<TextBox>("txt_goodsNum");
            count.setText(std::to_string(stacks_[stack].num));
            count.setVisible(!fish);
            const bool amount = !fish && showsAmount(goods.type);
            cell->widget<Node>("img_numBg").setVisible(amount);
            if (amount) cell->widget<TextBox>("txt_num").setText(shortNumber(static_cast<double>(goods.para)));
            // Fish cells get no listener, so toggleDetail, use and pulse start from the goods tab
            // only.
            if (!fish) {
                addClickListener2(
                    *cell, [this, stack] { toggleDetail(stack); }, client_.engine().audio(), clip);
            }
            // One cell is pushed for each stack in order, so cells_[i] shows stacks_[i]; pulse
            // relies on that.
            cells_.push_back(&row->addChild(std::move(cell)));
        }
        list_.pushBack(std::move(row));
    }
    list_.arrange();
    list_.scrollToStart();
}

// Keeps at most one band open. The old band is removed before a new one goes in, because it takes
// an item's place in the list and shifts the rows below it. The band of stack 5 is item 5 / 4 + 1
// = 2, right after the second row.
void SceneGoods::toggleDetail(std::size_t stack) {
    const std::optional<std::size_t> was = open_;
    if (was) list_.remove(*was / PER_ROW + 1);
    open_.reset();
    // An empty optional equals no stack, so this holds only for a second tap on the open one,
    // which just closes it.
    if (was == stack) return list_.arrange();
    openDetail(stack);
}

void SceneGoods::openDetail(std::size_t stack) {
    const BagEntry entry = stacks_[stack];
    const GoodsRow& goods = *client_.rules().goods.find(entry.gid);
    const std::size_t row = stack / PER_ROW;
    auto detail = client_.layouts().loadNode("layout/Node_StoreDetail");
    detail->setName("detail");
    auto& arrow = detail->widget<Node>("img_arrow");
    arrow.setPosition({static_cast<double>(stack % PER_ROW) * ARROW_STEP + ARROW_FIRST, arrow.position().y});
    const TextTable& texts = client_.texts();
    detail->widget<TextBox>("txt_name").setText(std::string(texts.get(goods.name)));
    detail->widget<TextBox>("txt_detail").setText(std::string(texts.get(goods.desc)));
    detail->widget<TextBox>("txt_use").setText(std::string(texts[Text::use]));
    auto& useButton = detail->widget<Button>("btn_use");
    useButton.setVisible(goods.canUse);
    addClickListener2(
        useButton, [this, stack] { use(stack); }, client_.engine().audio(), list_.worldBox());
    // The index counts goods rows alone, which is right only while no other band is in the list;
    // toggleDetail sees to that.
    list_.insert(row + 1, std::move(detail));
    open_ = stack;
    list_.arrange();

    const auto rows = static_cast<double>(row + 1);
    // For a stack in the second row this is 145 * 2 + 150 = 440.
    const double bottom = ROW_HEIGHT * rows + DETAIL_HEIGHT;
    if (bottom <= list_.contentSize().height) return;
    // Brings the band into view: the list stands as far down as the band's bottom is down the whole list.
    const double whole = ROW_HEIGHT * static_cast<double>(stacks_.size()) / PER_ROW + DETAIL_HEIGHT;
    // The whole height counts a part-filled last row by its share, so the ratio can pass 100: with
    // 5 stacks and the second row open, 440 against 331.25 gives about 133, and the cap holds the
    // offset at the end of its range.
    const double percent = std::min(100.0, bottom * 100 / whole);
    const Rect range = list_.offsetRange();
    list_.setContentOffset({list_.contentOffset().x, range.y + range.height * percent / 100});
}

void SceneGoods::use(std::size_t stack) {
    const BagEntry entry = stacks_[stack];
    const GoodsRow& goods = *client_.rules().goods.find(entry.gid);
    // Goods without canUseAll are used one at a time, whatever the stack holds, and a most of 1
    // also leaves the picker out of the popup.
    const std::int64_t most = goods.canUseAll ? entry.num : 1;
    auto popup = PopupUseItem::create(client_, entry.gid, most,
                                      [this, stack](std::int64_t, const UseGoods::Answer&) { pulse(stack); });
    // The popup is null when the rules have no row for the gid.
    if (popup) addChild(std::move(popup), Z_POPUP);
}

void SceneGoods::pulse(std::size_t stack) {
    // The popup covers the list, so the cells are those it was opened over.
    LayoutRoot& cell = *cells_.at(stack);
    auto& frame = cell.widget<Node>("img_goodsBg");
    auto& count = cell.widget<Node>("txt_goodsNum");
    // The frame and the count are hidden so that only the picture is seen to move.
    frame.setVisible(false);
    count.setVisible(false);
    // The three factors multiply to 1.2 * 0.7 * 1.2 = 1.008, so the picture ends at about its own
    // size.
    cell.widget<Node>("btn_goods")
        .run(sequence(scaleBy(0.5, 1.2), scaleBy(0.5, 0.7), scaleBy(0.01, 1.2), call([this, &frame, &count] {
                          // fill drops the cells that frame and count refer to, so it has to come
                          // last.
                          frame.setVisible(true);
                          count.setVisible(true);
                          fill();
                      })));
}

} // namespace vz
