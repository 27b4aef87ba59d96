#pragma once

#include "config/WorldUtil.h"

#include <functional>
#include <memory>

namespace vz {

class Client;
class LayoutRoot;
struct WorldObject;

/// The strip under a tile ring menu: the tile's coordinates and what lies there, by kind; a resource point shows
/// its picture and the amount left. Open sea has a strip of its own. Its button opens the bookmark dialog for the
/// tile, then runs `closeMenu`.
[[nodiscard]] std::unique_ptr<LayoutRoot> makeFavoriteStrip(Client& client, world::Tile tile, const WorldObject* object,
                                                            std::function<void()> closeMenu);

} // namespace vz
