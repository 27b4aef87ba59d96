#pragma once

#include "config/ShopRow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "view/parts/TabBar.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace vz {

class Button;
class Client;
class LayoutRoot;
class TextBox;

/// The item store: five pages of goods, two to a row, each with a button that opens the purchase. The fish page
/// is priced in stone and shows the stone balance; the others show the gold. The back key has no say here: the
/// header's button is the way out.
class SceneStore : public Scene, TableSource {
public:
    /// In the order of the tabs, from 1.
    enum Tab : int { resources = 1, buffs, others, fish, hot };
    static constexpr double ROW_HEIGHT = 120;

    /// Without a tab it opens on the hot page.
    SceneStore(Client& client, std::optional<int> tab = std::nullopt);

    [[nodiscard]] int tab() const { return static_cast<int>(tabs_.chosen()) + 1; }
    [[nodiscard]] const std::vector<const ShopRow*>& rows() const { return *rows_; }

protected:
    void onEnter() override;

private:
    [[nodiscard]] std::size_t rowCount() const override { return (rows_->size() + 1) / 2; }
    [[nodiscard]] double rowSize(std::size_t) const override { return ROW_HEIGHT; }
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void fillCell(Node& cell, std::size_t row) override;

    void choose(int tab);
    void showBalance();
    void fillItem(LayoutRoot& item, const ShopRow& row) const;
    void open(const Node& cell, bool right);

    Client& client_;
    LayoutRoot& root_;
    Button& balance_;
    TextBox& balanceText_;
    TableView& table_;
    TabBar tabs_;
    const std::vector<const ShopRow*>* rows_;
    /// The table row that each cell shows now, as cells are reused.
    std::map<const Node*, std::size_t> shown_;
};

} // namespace vz
