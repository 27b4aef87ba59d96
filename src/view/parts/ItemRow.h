#pragma once

#include "config/Text.h"
#include "core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;

/// An item that a screen offers, how many of it the player holds, and what its description follows.
struct ItemOffer {
    int gid = 0;
    std::int64_t owned = 0;
    Text heldPrefix = Text::packOwned;
    /// Without one, a row of an item that the player lacks shows the description alone.
    std::optional<Text> lackingPrefix;
};

/// The row of an offered item, from "layout/Node_Resource": its picture in the frame of its grade, its name, how
/// many the player holds and what it does. While he holds one the use button shows, otherwise the buy button at
/// the shop's price in gold. The buttons take touches that come down inside `touchArea`, when one is given, and
/// let the list beneath scroll. Null for an item that the goods table does not have.
[[nodiscard]] std::unique_ptr<LayoutRoot> createItemRow(Client& client, const ItemOffer& offer,
                                                        std::function<void()> use, std::function<void()> buy,
                                                        std::optional<Rect> touchArea = {});

/// What the shop asks in gold for one of the item; 0 for an item that it does not sell.
[[nodiscard]] std::int64_t shopPrice(const Client& client, int gid);

} // namespace vz
