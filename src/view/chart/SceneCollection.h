#pragma once

#include "engine/ui/TableView.h"
#include "protocol/WorldRecords.h"
#include "view/base/SceneBase.h"
#include "view/parts/TabBar.h"

#include <optional>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;

/// The player's bookmarks, newest first, all of them or those of one kind. A tap on a row's coordinate goes to the
/// tile on the map and opens what lies there; its buttons edit and delete the bookmark.
class SceneCollection : public SceneBase, TableSource {
public:
    static constexpr double ROW_HEIGHT = 125;
    static constexpr double ROW_WIDTH = 570;
    static constexpr double TABLE_WIDTH = 575;
    /// The table is as tall as the window less the header, the tabs and the margins.
    static constexpr double TABLE_SHORTER = 220;

    /// The tabs, in the order of the bar; the kind of a tab is its place.
    enum Tab : std::size_t { all, favourites, friends, enemies };

    explicit SceneCollection(Client& client);

    [[nodiscard]] TableView& table() { return table_; }
    /// The bookmarks of the chosen tab, as the table shows them.
    [[nodiscard]] const std::vector<SavedPoint>& shown() const { return shown_; }

    /// Reads the bookmarks again and shows the chosen tab's afresh.
    void refresh();

private:
    [[nodiscard]] std::size_t rowCount() const override { return shown_.size(); }
    [[nodiscard]] double rowSize(std::size_t) const override { return ROW_HEIGHT; }
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void fillCell(Node& cell, std::size_t row) override;

    void jump(std::size_t row);
    void edit(std::size_t row);
    void askDelete(std::size_t row);

    Client& client_;
    LayoutRoot& root_;
    TableView& table_;
    std::optional<TabBar> tabs_;
    std::vector<SavedPoint> shown_;
};

} // namespace vz
