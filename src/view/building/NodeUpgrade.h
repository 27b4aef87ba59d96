#pragma once

#include "model/UpgradeNeeds.h"
#include "protocol/CastleRecords.h"
#include "view/base/PopupLayer.h"
#include "view/base/Screens.h"
#include "view/parts/ResourceHeader.h"

#include <memory>
#include <optional>

namespace vz {

class Button;
class Client;
class LayoutRoot;
class ListView;

/// The sheet that raises the building of one castle slot by a level: what the level asks, what the player holds,
/// what it brings, and three ways to pay. It lies on the sea map, which hears the same answers and redraws the
/// building; the sheet applies the totals and goes.
class NodeUpgrade : public PopupLayer {
public:
    /// Null for a slot without a building of a known kind.
    [[nodiscard]] static std::unique_ptr<NodeUpgrade> create(Client& client, int pos);

protected:
    /// The sheet comes back on stage however the player returned from a screen over the map: everything it shows
    /// from the stores is read again.
    void onEnter() override;

private:
    NodeUpgrade(Client& client, const BuildingRecord& building, const BuildingRow& row);

    void refresh();
    void showPreview();
    void showButtons();
    void tapUpgrade();
    void tapUpgradeNow();
    template <class Command>
    void closeOnAnswer();

    Client& client_;
    Screens screens_;
    BuildingRecord building_;
    const BuildingRow& row_;
    LayoutRoot& root_;
    ResourceHeader header_;
    ListView& needList_;
    Button& upButton_;
    Button& nowButton_;
    std::optional<UpgradeNeeds> needs_;
};

} // namespace vz
