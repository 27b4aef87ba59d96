#pragma once

#include "protocol/GoodsRecords.h"
#include "view/base/SceneBase.h"
#include "view/parts/TabBar.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class ListView;

/// The bag: the goods and the fish that the player holds, four to a row. A tap on a goods stack opens a band
/// below its row with what the goods are and, when they may be used from the bag, the button that uses them.
/// It reads the bag whenever it fills the list and keeps no copy.
class SceneGoods : public SceneBase {
public:
    enum Tab : std::size_t { goods, fish };
    static constexpr std::size_t PER_ROW = 4;
    static constexpr double ROW_WIDTH = 578;
    static constexpr double ROW_HEIGHT = 145;
    static constexpr double CELL_STEP = 145;
    static constexpr double DETAIL_HEIGHT = 150;

    explicit SceneGoods(Client& client);

    [[nodiscard]] std::size_t tab() const { return tabs_.chosen(); }
    /// The stack whose band is open, by its place in the goods list.
    [[nodiscard]] std::optional<std::size_t> openStack() const { return open_; }

private:
    void fill();
    void toggleDetail(std::size_t stack);
    void openDetail(std::size_t stack);
    void use(std::size_t stack);
    /// The used stack swells and shrinks back before the list shows what is left of it.
    void pulse(std::size_t stack);

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
    TabBar tabs_;
    /// What the list shows, in list order.
    std::vector<BagEntry> stacks_;
    /// The cell of each stack.
    std::vector<LayoutRoot*> cells_;
    std::optional<std::size_t> open_;
};

} // namespace vz
