/*
 * Lists the kinds of island buff in a table and opens the items of a kind when its row is tapped.
 * Each entry takes the rows from the buff store and reloads the table, which asks this scene, as
 * its TableSource, for the row count, the row height and the cells. A cell can be filled for one
 * row and later for another, so whatever depends on the row is set in fillCell, and a tap reads
 * the row that the cell holds at that moment.
 */
#include "view/island/SceneCityBuff.h"

#include "app/Click.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "view/base/Client.h"
#include "view/island/BuffCountdown.h"
#include "view/island/SceneCityBuffItem.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {

namespace {

/// How much lower the name and the description stand in a row without a bar.
constexpr double WITHOUT_BAR = 16;

/// A row of the table, with the countdown of the buff it shows; filling it for another row replaces that.
struct BuffCell : Node {
    explicit BuffCell(std::unique_ptr<LayoutRoot> made)
        : layout(addChild(std::move(made))), bar(layout.widget<Node>("img_progressBg")),
          title(layout.widget<TextBox>("txt_title")), detail(layout.widget<TextBox>("txt_detail")),
          countdown(bar, layout.widget<ProgressBar>("img_progressBar"), layout.widget<TextBox>("txt_barText")),
          titleY(title.position().y), detailY(detail.position().y) {}

    /// The words stand above the bar, or in the middle of the row without one.
    void placeWords() {
        const double lower = bar.isVisible() ? 0 : WITHOUT_BAR;
        // Counted from the heights that the layout gave, not from the present ones, so filling a
        // cell again and again does not move its words further down.
        title.setPosition({title.position().x, titleY - lower});
        detail.setPosition({detail.position().x, detailY - lower});
    }

    // The members are initialised in this order: the widgets are looked up in the layout, and the
    // countdown and the two heights are made from the widgets.
    LayoutRoot& layout;
    Node& bar;
    TextBox& title;
    TextBox& detail;
    BuffCountdown countdown;
    double titleY;
    double detailY;
    // The index into the scene's rows, not the kind's own number.
    std::size_t row = 0;
};

} // namespace

// TableSource is a private base, so the cast to it has to be made here, inside the class, and not
// within add.
SceneCityBuff::SceneCityBuff(Client& client)
    : SceneBase(client.platform()), client_(client), layout_(addChild(client.layouts().loadScene("layout/Scene_Mail"))),
      table_(layout_.add<TableView>(static_cast<TableSource&>(*this))) {
    setName("cityBuff");
    setUpPageHeader(layout_, *this, client.engine().audio(), std::string(client.texts()[Text::islandBuffs]));
    auto& list = layout_.widget<ListView>("list_mail");
    client.layouts().stretch(list);
    client.layouts().stretch(layout_.widget<Node>("img_listBg"));
    // The layout's list only lends the table its place.
    list.setVisible(false);
    // Read after the stretch, so that the table gets the list's final place and size.
    table_.setPosition(list.position());
    table_.setContentSize(list.contentSize());
}

void SceneCityBuff::onEnter() {
    SceneBase::onEnter();
    // Taken before the reload, since the table's questions are answered from these rows.
    rows_ = client_.stores().buffs().getData();
    table_.reload();
}

std::size_t SceneCityBuff::rowCount() const {
    return rows_.size();
}

double SceneCityBuff::rowSize(std::size_t) const {
    return ROW_HEIGHT;
}

std::unique_ptr<Node> SceneCityBuff::makeCell() {
    auto cell = std::make_unique<BuffCell>(client_.layouts().loadNode("layout/Node_Buff"));
    cell->setContentSize({table_.contentSize().width, ROW_HEIGHT});
    // The listener refers to the cell and not to a row number: a cell filled for row 2 and then
    // for row 5 opens row 5.
    addClickListener2(
        cell->layout, [this, &cell = *cell] { tapped(cell.row); }, client_.engine().audio(), table_.worldBox());
    return cell;
}

void SceneCityBuff::fillCell(Node& node, std::size_t row) {
    auto& cell = static_cast<BuffCell&>(node);
    cell.row = row;
    const BuffRow& shown = rows_[row];
    const TextTable& texts = client_.texts();
    LayoutRoot& layout = cell.layout;
    layout.setName(fmt::format("buff{}", shown.row->row));
    layout.widget<ImageView>("img_itemBg").setPicture("goods/item_bg2.png");
    layout.widget<ImageView>("img_commodity").setPicture(fmt::format("goods/{}.png", shown.row->icon));
    cell.title.setText(std::string(texts.get(shown.row->title)));
    cell.detail.setText(std::string(texts.get(shown.row->desc)));
    cell.countdown.start(shown.buff, client_.stores().system().getServerTime());
    // Comes after the countdown's start, because the words are placed by whether the bar is
    // visible at this moment.
    cell.placeWords();
}

void SceneCityBuff::tapped(std::size_t row) {
    // A cell keeps the number of its last filling, which the rows taken on a later entry need not
    // reach.
    if (row >= rows_.size()) return;
    // The item screen is given the kind's own number, not its index in the table.
    client_.director().push(std::make_unique<SceneCityBuffItem>(client_, rows_[row].row->row));
}

} // namespace vz
