#pragma once

#include "config/WorldUtil.h"
#include "protocol/WorldRecords.h"
#include "view/base/PopupLayer.h"
#include "view/chart/BookmarkForm.h"

#include <memory>
#include <optional>
#include <string>

namespace vz {

class Client;
class LayoutRoot;
class TextTable;
struct Rules;

/// Bookmarking a tile from its ring menu: the name starts as what lies there, the kind as a favourite. A tile holds
/// one bookmark; a second is refused here, before anything is sent.
class PopupCollection : public PopupLayer {
public:
    /// `object` covers the tile, or is empty for open sea.
    [[nodiscard]] static std::unique_ptr<PopupCollection> create(Client& client, world::Tile tile,
                                                                 const std::optional<WorldObject>& object);

    /// The name a bookmark of the object starts with, by its kind; a port is named as the port table names it.
    [[nodiscard]] static std::string defaultName(const Rules& rules, const std::optional<WorldObject>& object);

private:
    PopupCollection(Client& client, world::Tile tile, const std::optional<WorldObject>& object);

    void confirm();

    Client& client_;
    LayoutRoot& root_;
    BookmarkForm form_;
};

} // namespace vz
