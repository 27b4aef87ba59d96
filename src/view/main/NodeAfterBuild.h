#pragma once

#include "engine/scene/Node.h"
#include "protocol/CastleRecords.h"
#include "view/parts/CountdownBar.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vz {

class Client;
class LayoutRoot;
class Sprite;

/// The countdown of a building's job, hung on its picture on the map. At zero it ends the job as the job asks: an
/// upgrade is completed, trained troops wait behind an icon to be collected, and the end of the one heal of all
/// hospitals is reported once. An upgrade shows a fence with a builder, and its last ten minutes are free.
class NodeAfterBuild : public Node {
public:
    enum class Kind { upgrade, train, heal, work };
    /// Below this many seconds left an upgrade may be finished for nothing.
    static constexpr std::int64_t FREE_BELOW = 600;
    /// The scale at which an upgrade's bar, and its bar once it is free, stand out.
    static constexpr double UPGRADE_SCALE = 1.2;

    /// The countdown that a record's job calls for; none for an idle building. A hospital that shares another's heal
    /// has the heal's times and status already, as the store keeps them.
    [[nodiscard]] static std::optional<Kind> kindOf(const BuildingRecord& building);

    /// Puts the countdown that the record calls for over the top of the building's picture, in place of the one
    /// there; with no job, only takes the old one away. Gives the new node, or null.
    static NodeAfterBuild* attach(Client& client, Node& picture, const BuildingRecord& building);

    /// Null for a slot without a building. The node reads the record once; a job whose end changes gets a new node.
    [[nodiscard]] static std::unique_ptr<NodeAfterBuild> create(Client& client, int pos, Kind kind);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] std::int64_t left() const { return left_; }

    void sendUpgradeMessage();
    void sendHealCompleteMessage();

protected:
    /// Back on stage after another screen covered the map: the count stood still meanwhile, so it starts again
    /// from the server's clock.
    void onEnter() override;
    void update(double seconds) override;

private:
    NodeAfterBuild(Client& client, const BuildingRecord& building, Kind kind);

    void step();
    void finish();
    void showCollectIcon();
    void showFreeIcon();
    void addUpgradeEffect();
    void nextWorker();

    Client& client_;
    BuildingRecord building_;
    Kind kind_;
    LayoutRoot& bar_;
    CountdownBar countdown_;
    std::int64_t left_ = 0;
    std::int64_t total_ = 0;
    std::optional<ActionId> ticking_;
    bool finished_ = false;
    bool entered_ = false;
    Sprite* fence_ = nullptr;
    Sprite* freeIcon_ = nullptr;
    int workerStep_ = 0;
};

} // namespace vz
