#pragma once

#include "model/UpgradeNeeds.h"
#include "protocol/CastleRecords.h"
#include "view/base/PopupLayer.h"
#include "view/parts/ResourceHeader.h"

#include <memory>
#include <vector>

namespace vz {

class Button;
class Client;
class ImageView;
class LayoutRoot;
class ListView;
class PageView;
class TextBox;

/// The sheet that turns the building of a castle slot into another kind at the same level: the building as it
/// stands, the kinds it may become on pages, what the change asks of the player's resources and its gold price.
/// It tests the resources and the gold before it sends; the sea map hears the answer too and redraws the slot.
class NodeTransform : public PopupLayer {
public:
    /// Null for a slot without an idle building of a known kind, or for the citadel.
    [[nodiscard]] static std::unique_ptr<NodeTransform> create(Client& client, int pos);

    [[nodiscard]] std::size_t targetCount() const { return targets_.size(); }
    /// The kind on the page in view.
    [[nodiscard]] int target() const;

protected:
    /// However the player came back from a screen over the map, what the sheet shows from the stores is read again.
    void onEnter() override;

private:
    NodeTransform(Client& client, const BuildingRecord& building, const BuildingRow& row);

    void setPageView();
    void showTarget();
    void refresh();
    void setResourceItem();
    void initButtons();
    void tapTransform();

    Client& client_;
    BuildingRecord building_;
    const BuildingRow& row_;
    std::vector<int> targets_;
    LayoutRoot& root_;
    ResourceHeader header_;
    PageView& pages_;
    ListView& needList_;
    Button& button_;
    std::vector<ImageView*> dots_;
    UpgradeNeeds needs_;
    bool affordable_ = false;
};

} // namespace vz
