#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Node.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vz {

class Client;
class World;

/// The ring menu of a tapped tile: a pulsing highlight, the actions that the object there offers by its kind, by
/// who holds it and by its state, the name of an own building, and the strip with the tile's coordinates and what
/// lies there. On the own castle two states of a slot act at once instead: a barracks whose troops are ready hands
/// them over, and an upgrade with under ten minutes left is finished; the menu is then not to be shown.
class TipLayer : public Node {
public:
    /// Seconds of upgrade left under which a tap finishes the upgrade.
    static constexpr std::int64_t FINISH_BELOW = 600;

    /// `object` is what the object cache holds at the tile, or null for open sea; the menu keeps its own copy and the
    /// cache's stamp of it, by which the map tells whether the record it was opened for is still the one cached.
    TipLayer(World& world, Client& client, world::Tile tile, const WorldObject* object);

    [[nodiscard]] bool noShow() const { return noShow_; }
    [[nodiscard]] world::Tile getTile() const { return tile_; }
    [[nodiscard]] const std::optional<WorldObject>& getData() const { return data_; }
    [[nodiscard]] std::uint64_t stamp() const { return stamp_; }
    /// The menu's key in the ring-menu table, or empty when the object offers no action.
    [[nodiscard]] const std::string& key() const { return key_; }
    /// The slot of the own castle that was tapped, when it was.
    [[nodiscard]] std::optional<int> slot() const { return slot_; }
    /// What the last gathering-speed answer heard while the menu was open said, for a held resource point.
    [[nodiscard]] std::optional<std::int64_t> gatherBeginTime() const { return gatherBeginTime_; }
    [[nodiscard]] std::optional<double> gatherSpeed() const { return gatherSpeed_; }

    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] Client& client() { return client_; }

    /// Shrinks away, then goes.
    void removeSelf();

private:
    [[nodiscard]] std::string chooseKey();
    [[nodiscard]] std::string ownCastleKey();
    [[nodiscard]] std::string cageKey(const WorldObject& cage, bool own);
    [[nodiscard]] std::string resourceKey(const WorldObject& point, bool own);
    void addHighlight(double scale);
    void addNamePlate(int bid, int lv);
    /// A part that hangs below the ring, where the bars of the heads-up display's foot would hide it, rises clear of
    /// them, or goes above the ring when that is far and the display's head leaves room there.
    void keepClearOfHud(Node& part);

    World& world_;
    Client& client_;
    world::Tile tile_;
    std::optional<WorldObject> data_;
    std::uint64_t stamp_ = 0;
    std::optional<int> slot_;
    std::string key_;
    bool noShow_ = false;
    std::optional<std::int64_t> gatherBeginTime_;
    std::optional<double> gatherSpeed_;
};

} // namespace vz
