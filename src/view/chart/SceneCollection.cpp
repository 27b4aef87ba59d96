/*
 * Lists the player's bookmarks in a scrolling table with a tab for each kind. refresh() copies the
 * bookmarks of the chosen tab into shown_ and reloads the table, which gets its cells from
 * makeCell() and their contents from fillCell(). A cell knows its bookmark by its index in shown_,
 * so a change to the store must be followed by a refresh. Taps on a row lead to the map, the edit
 * dialog or a question before deletion.
 */
#include "view/chart/SceneCollection.h"

#include "app/Click.h"
#include "app/PositionLine.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "protocol/WorldMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/base/MapView.h"
#include "view/chart/PopupChangeCollection.h"
#include "view/parts/PageHeader.h"

#include <fmt/format.h>

namespace vz {
namespace {

/// A row of the table; it remembers which bookmark it shows, since rows are reused as the table scrolls.
struct BookmarkCell : Node {
    // The layout inside the cell, set once by makeCell() and owned by the cell as its child.
    LayoutRoot* row = nullptr;
    // The underline of the coordinate now shown, null until the cell is first filled.
    Node* line = nullptr;
    // Position in shown_, rewritten at each fill.
    std::size_t index = 0;
};

} // namespace

SceneCollection::SceneCollection(Client& client)
    : SceneBase(client.platform()), client_(client),
      root_(addChild(client.layouts().loadScene("layout/Scene_Favorite"))),
      table_(root_.widget<Node>("node_table").add<TableView>(static_cast<TableSource&>(*this))) {
    setName("bookmarks");
    const TextTable& texts = client.texts();
    Audio& audio = client.engine().audio();
    setUpPageHeader(root_, *this, audio, std::string(texts[Text::bookmarks]));
    client.layouts().stretch(root_.widget<Node>("img_listBg"));
    const auto tab = [this, &texts](const char* button, const char* label, Text text) {
        auto& title = root_.widget<TextBox>(fmt::format("node_header/{}/{}", button, label));
        title.setText(std::string(texts[text]));
        return TabBar::Tab{root_.widget<Button>(fmt::format("node_header/{}", button)), title};
    };
    // The order matters: refresh() compares the tab's index with a bookmark's kind, so favourites
    // stand at 1, friends at 2 and enemies at 3.
    tabs_.emplace(
        std::vector{tab("btn_all", "txt_all", Text::allBookmarks), tab("btn_like", "txt_like", Text::favourites),
                    tab("btn_friend", "txt_friend", Text::friends), tab("btn_enemy", "txt_enemy", Text::enemies)},
        audio, [this](std::size_t) { refresh(); });
    // The table gets its size before the first choice of a tab fills it.
    table_.setContentSize({TABLE_WIDTH, client.director().designSize().height - TABLE_SHORTER});
    tabs_->choose(all);
}

// Rebuilds from the store each time, so it serves a tab change, an edit and a deletion alike.
void SceneCollection::refresh() {
    shown_.clear();
    const auto kind = static_cast<int>(tabs_->chosen());
    for (const SavedPoint& point : client_.stores().collection().getData()) {
        if (kind == all || point.type == kind) shown_.push_back(point);
    }
    table_.reload();
}

std::unique_ptr<Node> SceneCollection::makeCell() {
    auto cell = std::make_unique<BookmarkCell>();
    cell->setContentSize({ROW_WIDTH, ROW_HEIGHT});
    LayoutRoot& row = cell->addChild(client_.layouts().loadNode("layout/Node_FavoriteList"));
    cell->row = &row;
    Audio& audio = client_.engine().audio();
    const Rect clip = table_.worldBox();
    // The cell lives on the heap, so this reference stays valid when the owning pointer is
    // returned. The listeners are added once per cell and look up the index at the tap, which
    // makes them follow the bookmark that the cell shows by then.
    BookmarkCell& self = *cell;
    addClickListener2(
        row.widget<TextBox>("txt_coordinate"), [this, &self] { jump(self.index); }, audio, clip);
    addClickListener2(
        row.widget<Button>("btn_edit"), [this, &self] { edit(self.index); }, audio, clip);
    addClickListener2(
        row.widget<Button>("btn_delete"), [this, &self] { askDelete(self.index); }, audio, clip);
    return cell;
}

void SceneCollection::fillCell(Node& node, std::size_t row) {
    // The cast relies on makeCell() being the source of the table's cells.
    auto& cell = static_cast<BookmarkCell&>(node);
    const SavedPoint& point = shown_[row];
    cell.index = row;
    cell.row->setName(fmt::format("bookmark{}", row));
    cell.row->widget<TextBox>("txt_title").setText(point.name);
    cell.row->widget<ImageView>("img_kind").setPicture(fmt::format("icon/bookmark_{}.png", point.type));
    auto& coordinate = cell.row->widget<TextBox>("txt_coordinate");
    coordinate.setText(fmt::format("X:{} Y:{}", point.x, point.y));
    // The underline follows the text: the one of the bookmark shown before goes.
    if (cell.line) cell.line->removeFromParent();
    drawPositionLine(coordinate, point.x, point.y, client_.director(), client_.engine().audio(), nullptr);
    // The line just drawn is taken to be the last child beside the coordinate, so nothing may be
    // added to that parent between the two calls.
    cell.line = coordinate.parent()->children().back().get();
}

// An index past the end, as a cell may still hold after the list has shrunk, does nothing. The
// bookmark is copied before the scenes are popped, and without a map the return to the root scene
// is all that happens.
void SceneCollection::jump(std::size_t row) {
    if (row >= shown_.size()) return;
    const SavedPoint point = shown_[row];
    client_.director().popToRoot();
    if (MapView* map = client_.map()) map->jumpAndTouch(point.x, point.y);
}

void SceneCollection::edit(std::size_t row) {
    if (row >= shown_.size()) return;
    // A new kind can take the bookmark out of the tab on show, so the list is rebuilt when the
    // dialog is done.
    Layer::addSelf(client_.director(), PopupChangeCollection::create(client_, shown_[row], [this] { refresh(); }));
}

void SceneCollection::askDelete(std::size_t row) {
    if (row >= shown_.size()) return;
    // The question holds a copy of the bookmark and not its row, so the answer still means the
    // same one if the list changes meanwhile.
    const SavedPoint point = shown_[row];
    Layer::addSelf(client_.director(),
                   AlertNormal::create(client_.screens(), "", client_.texts()[Text::deleteBookmark], [this, point] {
                       client_.request().send(DeletePoint{point.x, point.y});
                       // The store drops the bookmark without waiting for the server, and the
                       // refresh comes after it so that the row disappears.
                       client_.stores().collection().deletePoint(point);
                       refresh();
                   }));
}

} // namespace vz
