#pragma once

#include "model/MarchView.h"

namespace vz {

class Client;
class MarchTipLayer;
class World;

/// The world scene's side of the march store: fleets go to the map node, the player's own to the march list too.
/// It is the store's view from when it is made until it goes, unless a newer world scene took over meanwhile.
class MapFleets final : public MarchView {
public:
    MapFleets(Client& client, World& world, MarchTipLayer& list);
    MapFleets(const MapFleets&) = delete;
    MapFleets& operator=(const MapFleets&) = delete;
    ~MapFleets();

    void addMarch(const DrawnMarch& march) override;
    void removeMarch(std::int64_t id) override;
    void addMarchTip(const DrawnMarch& march) override;
    void removeMarchTip(std::int64_t id) override;
    void updateMerchantTip() override;
    void updatePoint(int x, int y) override;
    void toast(Text text) override;

private:
    Client& client_;
    World& world_;
    MarchTipLayer& list_;
};

} // namespace vz
