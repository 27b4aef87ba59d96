#pragma once

#include "view/base/PopupLayer.h"

#include <functional>
#include <memory>

namespace vz {

class Client;
class LayoutRoot;

/// Chooses the kind of building for a free castle slot: every kind but the citadel and the table's last, those
/// that the castle level allows with how many stand already, the others grey. A tap on one hands its kind on and
/// closes; a tap beside the list closes it with nothing chosen.
class PopupBuildingList : public PopupLayer {
public:
    using Pick = std::function<void(int bid)>;

    [[nodiscard]] static std::unique_ptr<PopupBuildingList> create(Client& client, Pick onPick);

private:
    PopupBuildingList(Client& client, Pick onPick);

    void fill();

    Client& client_;
    Pick onPick_;
    LayoutRoot& root_;
};

} // namespace vz
