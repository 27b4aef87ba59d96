/*
 * Runs each placement as a marker on the world, a scroll to its tile and an overlay whose
 * callbacks come back here. For a relocation or a cage, a drag moves the map, the tile under the
 * window's middle is read back and remembered, and the marker follows it. Release scrolls to the
 * remembered tile, confirm sends it to the server if the marker is free, and stop takes the marker
 * away. The callbacks keep a pointer to this object, so it has to outlive the overlays.
 */
#include "view/world/PlacementFlows.h"

#include "config/SeaRules.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "protocol/CastleMessages.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/building/PopupBuildingList.h"
#include "view/building/PopupPutBuild.h"
#include "view/cage/PopupFishList.h"
#include "view/cage/PopupPutCage.h"
#include "view/island/PopupTeleport.h"
#include "view/parts/PictureNames.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

namespace vz {

namespace {

/// The centring scroll when a placement starts, and the one that settles the marker after a drag.
constexpr double CENTRE_SECONDS = 0.3;
constexpr double SETTLE_SECONDS = 0.15;

} // namespace

// The finger's movement is in window units and the offset in map units, so it is divided by the
// zoom: at zoom 0.5 a drag of 10 shifts the offset by 20. The tile is read after the shift.
world::Tile PlacementFlows::slide(Vec2 delta) {
    ScrollView& view = scene_.scrollView();
    const double zoom = view.zoom();
    view.setContentOffset(view.contentOffset() - Vec2{delta.x / zoom, delta.y / zoom});
    return scene_.world().getTile();
}

void PlacementFlows::teleport(int x, int y) {
    // Set before the overlay opens, because the first drag compares against it and a release
    // without a drag scrolls to it.
    teleportTile_ = {x, y};
    scene_.scrollTo(x, y, CENTRE_SECONDS);
    scene_.world().addTeleport(x, y);
    // The bag decides once, now, what the move is paid with.
    const std::int64_t items = client_.stores().goods().getGoodsNum(sea::RELOCATION_ITEM);
    const GoodsRow* item = client_.rules().goods.find(sea::RELOCATION_ITEM);
    const PopupTeleport::Price price{
        .items = items, .itemPicture = item ? goodsPicture(*item) : std::string(), .gold = sea::RELOCATION_GOLD};
    Layer::addSelf(
        client_.director(),
        std::make_unique<PopupTeleport>(
            client_.screens(), scene_.scrollView().zoom(), price, [this] { return scene_.world().teleportAvailable(); },
            PlacementActions{.drag =
                                 [this](Vec2 delta) {
                                     const world::Tile tile = slide(delta);
                                     // Many small drags stay within one tile; the marker is moved
                                     // and recoloured only when the tile changes.
                                     if (tile == teleportTile_) return;
                                     teleportTile_ = tile;
                                     scene_.world().updateTeleport(tile.x, tile.y);
                                 },
                             .release = [this] { scene_.scrollTo(teleportTile_.x, teleportTile_.y, SETTLE_SECONDS); },
                             .confirm = [this, items] { confirmTeleport(items > 0); },
                             .stop = [this] { stopTeleport(); }}));
}

// Asks the marker again at the moment of confirming, since the last drag may have ended on a
// blocked place. In that case a toast appears and no order goes out.
void PlacementFlows::confirmTeleport(bool withItem) {
    if (!scene_.world().teleportAvailable()) return client_.showToast(client_.texts()[Text::cannotRelocateThere]);
    // The order names the tile one less on both axes than the marker's centre: a marker centred on
    // (10, 10) sends (9, 9), the lowest corner of its three by three tiles.
    const int x = teleportTile_.x - 1;
    const int y = teleportTile_.y - 1;
    // Exactly one of the two orders is sent. The choice was fixed when the overlay opened, so it
    // matches the price shown there.
    if (withItem) return client_.request().send(TeleportByProps{x, y});
    client_.request().send(TeleportByGold{x, y});
}

void PlacementFlows::stopTeleport() {
    scene_.world().removeTeleport();
}

// Follows the same course as a relocation but keeps its own tile and its own marker, so neither
// flow disturbs the other's state.
void PlacementFlows::layout(int x, int y) {
    layoutTile_ = {x, y};
    scene_.scrollTo(x, y, CENTRE_SECONDS);
    scene_.world().addLayout(x, y);
    Layer::addSelf(
        client_.director(),
        std::make_unique<PopupPutCage>(
            client_.screens(), scene_.scrollView().zoom(),
            PlacementActions{.drag =
                                 [this](Vec2 delta) {
                                     const world::Tile tile = slide(delta);
                                     if (tile == layoutTile_) return;
                                     layoutTile_ = tile;
                                     scene_.world().updateLayout(tile.x, tile.y);
                                 },
                             .release = [this] { scene_.scrollTo(layoutTile_.x, layoutTile_.y, SETTLE_SECONDS); },
                             .confirm = [this] { confirmLayout(); },
                             .stop = [this] { stopLayout(); }}));
}

void PlacementFlows::confirmLayout() {
    if (!scene_.world().layoutAvailable()) return client_.showToast(client_.texts()[Text::cannotPlaceCage]);
    // Plays as the order leaves, without waiting for an answer.
    client_.engine().audio().playEffect("sound/effect_dropFish.mp3");
    // Sends the marker's tile unchanged, unlike the relocation with its shift by one.
    client_.request().send(PutCage{1, layoutTile_.x, layoutTile_.y});
}

// Also ends the placement of a building, which borrows the same marker.
void PlacementFlows::stopLayout() {
    scene_.world().removeLayout();
}

void PlacementFlows::putFish(int x, int y) {
    Layer::addSelf(client_.director(), std::make_unique<PopupFishList>(client_, x, y));
}

// Only opens the list. The tile and slot travel in the callback, and nothing is marked or scrolled
// until a kind is picked.
void PlacementFlows::addBuilding(int x, int y, int pos) {
    Layer::addSelf(client_.director(),
                   PopupBuildingList::create(client_, [this, x, y, pos](int bid) { placeBuilding(x, y, pos, bid); }));
}

// Leaves layoutTile_ alone and gives no drag action; release just scrolls back to the fixed tile.
void PlacementFlows::placeBuilding(int x, int y, int pos, int bid) {
    scene_.scrollTo(x, y, CENTRE_SECONDS);
    scene_.world().addLayout(x, y);
    // The server judges the slot and the kind; the marker only shows the tile.
    Layer::addSelf(client_.director(),
                   std::make_unique<PopupPutBuild>(
                       client_.screens(), bid, scene_.scrollView().zoom(),
                       PlacementActions{.release = [this, x, y] { scene_.scrollTo(x, y, SETTLE_SECONDS); },
                                        .confirm =
                                            [this, pos, bid] {
                                                client_.request().send(BuildBuilding{pos, bid});
                                            },
                                        .stop = [this] { stopLayout(); }}));
}

} // namespace vz
