#pragma once

#include "engine/scene/Node.h"
#include "view/base/PopupLayer.h"

#include <cstdint>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;

/// The fire of the own castle: how long it still burns and how much of its four hours have burnt, and the stone
/// that puts it out. It closes when the fire is out.
class PopupOnFire : public PopupLayer {
public:
    explicit PopupOnFire(Client& client);

private:
    /// Counts a second off the fire; true once it is over.
    bool tick();
    void askDouse();

    Client& client_;
    LayoutRoot& root_;
    std::int64_t left_ = 0;
    std::optional<ActionId> ticker_;
};

} // namespace vz
