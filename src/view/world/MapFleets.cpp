/*
 * Registers itself as the view of the march store and hands each call on to the map node or the
 * march list; toasts go to a popup. It keeps no fleets of its own.
 */
#include "view/world/MapFleets.h"

#include "model/Stores.h"
#include "view/base/Client.h"
#include "view/base/Popup.h"
#include "view/world/MarchTipLayer.h"
#include "view/world/World.h"

namespace vz {

MapFleets::MapFleets(Client& client, World& world, MarchTipLayer& list) : client_(client), world_(world), list_(list) {
    client.stores().march().init(this);
}

MapFleets::~MapFleets() {
    // When the next scene registers before this one is destroyed, the store already points to the
    // newer view, and clearing it here would cut that one off.
    if (client_.stores().march().view() == this) client_.stores().march().init(nullptr);
}

void MapFleets::addMarch(const DrawnMarch& march) {
    world_.addMarch(march);
}

void MapFleets::removeMarch(std::int64_t id) {
    world_.removeMarch(id);
}

void MapFleets::addMarchTip(const DrawnMarch& march) {
    list_.addMarchTip(march);
}

void MapFleets::removeMarchTip(std::int64_t id) {
    list_.removeMarchTip(id);
}

void MapFleets::updateMerchantTip() {
    list_.updateMerchantTip();
}

void MapFleets::updatePoint(int x, int y) {
    world_.updatePoint(x, y);
}

void MapFleets::toast(Text text) {
    Popup(client_.director(), client_.widgets()).showToast(std::string(client_.texts()[text]));
}

} // namespace vz
