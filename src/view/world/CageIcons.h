#pragma once

#include "core/Geometry.h"
#include "protocol/WorldRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vz {

class Client;
class Fish;
class Node;
struct FishRow;

/// What a fish cage on the map shows of its fish: the harvest to collect (an own cage) or to steal (a stranger's),
/// or the hungry sign with the feed it takes (an own or an ally's cage). A tap on a harvest collects it, and a
/// finger that slides on from there collects every harvest it crosses; a tap on the sign feeds the fish.
class CageIcons {
public:
    /// Where a collected harvest of "food", "stone", "metal" or "oil" sets off, in window points.
    using Collected = std::function<void(std::string_view kind, Vec2 from)>;

    /// Hears the touches on `layer`, the object layer, before the map below hears them.
    CageIcons(Client& client, Node& layer);
    CageIcons(const CageIcons&) = delete;
    CageIcons& operator=(const CageIcons&) = delete;

    void setCollected(Collected collected) { collected_ = std::move(collected); }

    /// Dresses a cage just drawn with its fish. A cage whose harvest and hunger both lie ahead shows nothing and is
    /// drawn again by `redraw` when the first of them comes.
    void dress(const WorldObject& cage, Node& picture, Fish& fish, std::function<void()> redraw);
    /// The cage anchored at the tile id is no longer drawn as it was.
    void forget(std::int64_t id) { gains_.erase(id); }
    /// Whether the cage anchored at the tile id shows a harvest that a touch would take.
    [[nodiscard]] bool collectable(std::int64_t id) const { return gains_.contains(id); }

private:
    struct Gain {
        Node* icon = nullptr;
        std::string kind;
        WorldObject cage;
    };

    void addGainIcon(const WorldObject& cage, Node& picture, const FishRow& fish);
    void addHungryIcon(const WorldObject& cage, Fish& fish, const FishRow& row);
    void feed(const WorldObject& cage, Fish& fish, Node& sign, const FishRow& row);
    /// Every harvest whose icon holds the point is taken.
    void collectAt(Vec2 point);
    void collectGain(std::int64_t id);
    void listenForTouches(Node& layer);

    [[nodiscard]] bool isOwn(const WorldObject& cage) const;

    Client& client_;
    std::unordered_map<std::int64_t, Gain> gains_;
    Collected collected_;
};

} // namespace vz
