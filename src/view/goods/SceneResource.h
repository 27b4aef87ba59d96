#pragma once

#include "protocol/GoodsRecords.h"
#include "view/base/SceneBase.h"
#include "view/parts/TabBar.h"

#include <functional>
#include <optional>
#include <vector>

namespace vz {

class Client;
class LayoutRoot;
class ListView;
class TextBox;

/// The packs of one resource, a tab for each: those the player owns, to use, and those the store sells from the
/// player's level on, to buy and use at once for gold. Opened wherever a resource runs short or is looked at.
class SceneResource : public SceneBase {
public:
    /// The tabs in their order, as callers name them: 1 food, 2 stone, 3 metal, 4 oil.
    enum Tab : int { food = 1, stone = 2, metal = 3, oil = 4 };

    /// A tab outside 1 to 4 opens on food. `afterBack` runs once, after the header's back button has closed the
    /// screen; the back key closes it without.
    SceneResource(Client& client, int tab = food, std::function<void()> afterBack = {});

    /// The tab of a resource by its name, "food", "stone", "metal" or "oil"; food for any other.
    [[nodiscard]] static Tab tabOf(std::string_view resource);

    [[nodiscard]] Tab tab() const { return static_cast<Tab>(tabs_->chosen() + 1); }
    [[nodiscard]] const std::vector<BagEntry>& packs() const { return packs_; }

protected:
    void onEnter() override;

private:
    void rebuild();
    [[nodiscard]] std::unique_ptr<Node> newRow(const BagEntry& pack);
    void use(const BagEntry& pack);
    void buyAndUse(int gid);
    void showGold();

    Client& client_;
    LayoutRoot& root_;
    ListView& list_;
    TextBox& gold_;
    std::optional<TabBar> tabs_;
    std::vector<BagEntry> packs_;
};

} // namespace vz
