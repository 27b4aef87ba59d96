#pragma once

#include "support/ClientStage.h"

#include "config/WorldUtil.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/TextBox.h"
#include "engine/ui/TextField.h"
#include "model/Stores.h"
#include "model/WorldProxy.h"
#include "view/world/SceneWorld.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace vz::test {

/// What the client holds of the player's state, which a fresh login must give again after a road is played: every
/// amount the server keeps, and the cages, the ship's hold and the troops at home and away.
struct Totals {
    std::int64_t food = 0;
    std::int64_t stone = 0;
    std::int64_t metal = 0;
    std::int64_t oil = 0;
    std::int64_t water = 0;
    std::int64_t gold = 0;
    int energy = 0;
    std::map<int, std::int64_t> bag;
    /// Cages in stock by level, and on the sea by tile id with their fish's times.
    std::map<int, std::int64_t> storedCages;
    std::map<std::int64_t, std::tuple<int, int, std::int64_t, std::int64_t>> cages;
    /// Wares in the hold: count and the price paid.
    std::map<int, std::pair<std::int64_t, std::int64_t>> hold;
    std::map<int, std::int64_t> owned;
    std::map<int, std::int64_t> away;

    bool operator==(const Totals&) const = default;

    [[nodiscard]] static Totals of(Client& client) {
        Stores& stores = client.stores();
        const UserProxy& user = stores.user();
        Totals totals{.food = user.getFood(),
                      .stone = user.getStone(),
                      .metal = user.getMetal(),
                      .oil = user.getOil(),
                      .water = user.getWater(),
                      .gold = user.getGold(),
                      .energy = user.getEnergy()};
        for (const BagEntry& entry : stores.goods().getAll()) {
            if (entry.num != 0) totals.bag[entry.gid] += entry.num;
        }
        for (const StoredCage& stock : stores.cages().getData()) {
            if (stock.num != 0) totals.storedCages[stock.lv] += stock.num;
        }
        for (const auto& [id, cage] : stores.world().getCages()) {
            const CageFish fish = cage.fish.value_or(CageFish{});
            totals.cages[id] = {cage.lv, fish.fid, fish.gain_time, fish.feed_time};
        }
        for (const CargoEntry& ware : stores.merchant().getGoods()) totals.hold[ware.gid] = {ware.num, ware.price};
        for (const ArmyEntry& entry : stores.arms().getArmy()) totals.owned[entry.aid] += entry.num;
        for (const ArmyEntry& entry : stores.arms().getMarchArmy()) {
            if (entry.num != 0) totals.away[entry.aid] += entry.num;
        }
        return totals;
    }
};

inline void PrintTo(const Totals& totals, std::ostream* out) {
    using testing::PrintToString;
    *out << "food " << totals.food << ", stone " << totals.stone << ", metal " << totals.metal << ", oil " << totals.oil
         << ", water " << totals.water << ", gold " << totals.gold << ", energy " << totals.energy << ", bag "
         << PrintToString(totals.bag) << ", stored cages " << PrintToString(totals.storedCages) << ", cages "
         << PrintToString(totals.cages) << ", hold " << PrintToString(totals.hold) << ", owned "
         << PrintToString(totals.owned) << ", away " << PrintToString(totals.away);
}

/// A newcomer logged in against the local server, on the sea map with the sea round his castle loaded.
class SeaStage : public ClientStage {
protected:
    using ClientStage::ClientStage;

    void SetUp() override { openSea(); }

    void openSea() {
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        client->director().replace(std::make_unique<SceneWorld>(*client));
        ASSERT_TRUE(waitFor([this] { return world().cachedTiles() > 0; }));
    }

    /// The nearest tile round the castle that passes the test.
    [[nodiscard]] std::optional<world::Tile> near(const std::function<bool(const WorldObject*)>& wanted) const {
        const world::Tile castle = world().getCoordinate();
        for (int reach = 3; reach < 14; ++reach) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int x = castle.x + dx;
                    const int y = castle.y + dy;
                    if (world::isInMap(x, y) && wanted(world().getObject(x, y))) return world::Tile{x, y};
                }
            }
        }
        return std::nullopt;
    }
    [[nodiscard]] std::optional<world::Tile> nearObject(int oid) const {
        return near([oid](const WorldObject* object) { return object && object->oid == oid; });
    }

    template <class T>
    T& push(std::unique_ptr<T> screen) {
        T& shown = client->director().push(std::move(screen));
        pilot->wait(Pilot::FRAME);
        return shown;
    }

    /// The widget of a kind at the path; the pilot finds a widget's unnamed parts under the widget's own path.
    template <class T>
    [[nodiscard]] T* found(std::string_view path) const {
        for (Node* node = pilot->find(path); node; node = node->parent()) {
            if (auto* wanted = dynamic_cast<T*>(node)) return wanted;
            if (!node->name().empty()) break;
        }
        return nullptr;
    }
    [[nodiscard]] std::string text(std::string_view path) const {
        if (const auto* field = found<TextField>(path)) return field->text();
        if (const auto* label = found<TextBox>(path)) return label->text();
        return "(none)";
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }
    [[nodiscard]] bool onMap() const { return client->director().depth() == 1; }

    [[nodiscard]] WorldProxy& world() const { return client->stores().world(); }

    [[nodiscard]] Totals totals() const { return Totals::of(*client); }
    /// Ends this client and logs in with another, as a player who starts the game again: its stores then hold
    /// what the server does. Subscriptions to the old client's events must have gone first.
    void logInAfresh() {
        client.reset();
        worldsEntered = 0;
        openSea();
    }
};

} // namespace vz::test
