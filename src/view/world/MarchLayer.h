#pragma once

#include "engine/scene/Node.h"
#include "model/MarchView.h"
#include "view/world/FleetLinks.h"
#include "view/world/MarchLine.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace vz {

class Client;
class Track;
class Troop;

/// The fleets on the sea: a line of footprints and a sailing ship for every march whose way crosses the screen,
/// and the player's own ships wherever they are. Returning and merchant fleets go when they arrive; a fleet that
/// fought shows the battle at its target before it turns for home.
class MarchLayer : public Node {
public:
    using Links = FleetLinks;

    explicit MarchLayer(Client& client);

    void setLinks(Links links) { links_ = std::move(links); }

    /// Stores the fleet, or its newer record, and draws it if it shows.
    void addMarch(const DrawnMarch& march);
    void removeMarch(const std::string& id);
    void removeMarch(std::int64_t id) { removeMarch(std::to_string(id)); }
    /// The screen moved to another tile: which fleets show is worked out again.
    void updateAllMarches();

    [[nodiscard]] Troop* getTroop(const std::string& id) const;
    [[nodiscard]] std::size_t storedCount() const { return marches_.size(); }
    [[nodiscard]] std::size_t drawnTracks() const { return tracks_.size(); }

private:
    void addLine(MarchLine line);
    void updateMarch(const MarchLine& line);
    void playAttack(Troop& troop, MarchLine& line);
    void arrive(std::int64_t serverTime);

    Client& client_;
    Links links_;
    std::unordered_map<std::string, MarchLine> marches_;
    std::unordered_map<std::string, Track*> tracks_;
    std::unordered_map<std::string, Troop*> troops_;
    bool dirty_ = true;
    Vec2 p1_;
    Vec2 p2_;
};

} // namespace vz
