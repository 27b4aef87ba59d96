/*
 * Builds the ring menu of a tapped tile. A key is chosen from what stands there, who holds it and
 * what state it is in, and the rules' menu of that key supplies the icons, whose actions come from
 * tileAction. Choosing the key also plays sounds, sends requests and may set slot_ or noShow_, so
 * it runs once, before anything is placed. A highlight and either a building's name plate or a
 * favourite strip complete the menu, and the plate or strip is then shifted until the heads-up
 * display does not hide it.
 */
#include "view/world/TipLayer.h"

#include "app/Received.h"
#include "engine/action/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "protocol/CastleMessages.h"
#include "protocol/WorldMessages.h"
#include "view/base/Client.h"
#include "view/parts/RingIcons.h"
#include "view/world/FavoriteStrip.h"
#include "view/world/ObjectLayer.h"
#include "view/world/TileActions.h"
#include "view/world/World.h"

#include <fmt/format.h>

#include <array>

namespace vz {
namespace {

// Offsets from the menu's centre. The plate and the strip never appear together, so their places
// may overlap.
constexpr Vec2 NAME_PLATE{0, -120};
constexpr double NAME_PLATE_WIDTH = 320;
constexpr Vec2 STRIP{0, -160};
/// Above the top icon, for a strip or a plate that the heads-up display would hide below the ring.
constexpr Vec2 ABOVE_RING{0, 235};
/// A part that the display's foot would hide is raised clear of it when this little does.
constexpr double SMALL_RISE = 40;
// Tried in this order: straight below the ring first, then the nearer places to either side, then
// the farther ones.
constexpr std::array<double, 5> SLIDES{0, 80, -80, 160, -160};
constexpr double HIGHLIGHT_DIM = 100.0 / 255;
constexpr double HIGHLIGHT_SECONDS = 0.6;
/// A building kind that a transformation makes has no menu of its own and takes that of this kind.
constexpr int FALLBACK_KIND = 6;
// Also the length of the sound table. Raising it without adding a sound would leave a null entry
// at the table's end.
constexpr int TOP_KIND = 9;

/// The sound of each own building kind, by `bid` less one.
constexpr std::array<const char*, TOP_KIND> BUILDING_SOUNDS{
    "sound/effect_clickBase.mp3",        "sound/effect_clickGongBingYing.mp3",  "sound/effect_clickDaoKeYing.mp3",
    "sound/effect_clickLieBingYing.mp3", "sound/effect_clickQiangBingYing.mp3", "sound/effect_clickBaoKu.mp3",
    "sound/effect_clickYiYuan.mp3",      "sound/effect_clickYueLiangJing.mp3",  "sound/effect_clickXueYuan.mp3"};

// The kinds whose finished troops a tap collects, see ownCastleKey().
bool isBarracks(int bid) {
    return bid >= 2 && bid <= 5;
}

} // namespace

// A null `object` means open sea. Otherwise the object is copied into data_, so the menu does not
// depend on the pointer afterwards.
TipLayer::TipLayer(World& world, Client& client, world::Tile tile, const WorldObject* object)
    : world_(world), client_(client), tile_(tile) {
    if (object) {
        data_ = *object;
        stamp_ = client.stores().world().getStamp(tile.x, tile.y);
    }
    const int size = data_ ? std::max(1, data_->size) : 1;
    Vec2 centre{static_cast<double>(tile.x), static_cast<double>(tile.y)};
    // The object's own tile is its lowest corner, so the centre lies half of size - 1 further on:
    // size 3 at (10, 20) gives (11, 21), and the highlight becomes 2.7.
    if (size > 1) centre = {data_->x + (size - 1) * 0.5, data_->y + (size - 1) * 0.5};
    double highlight = size * 0.9;

    key_ = chooseKey();
    // The tap has already done its work in ownCastleKey(), so the node stays bare, without place,
    // icons or listener.
    if (noShow_) return;
    // In the own castle the menu belongs to one building slot: it centres on the tapped tile and
    // marks that tile instead of the whole castle.
    if (slot_) {
        centre = {static_cast<double>(tile.x), static_cast<double>(tile.y)};
        highlight = 0.9;
    }
    setPosition(world.tilePoint(centre.x, centre.y));
    // The ring keeps its size on the screen, so that its labels stay readable at every zoom; the highlight still
    // covers the object's tiles.
    const double zoom = world.zoom();
    // The map scales by zoom and the menu by 1 / zoom, which cancel out, so the highlight needs
    // the factor itself. At zoom 0.5 a single tile's highlight shows at 0.9 * 0.5 = 0.45, just as
    // the tile shrinks.
    addHighlight(highlight * zoom);

    const RingMenus& menus = client.rules().worldMenus;
    if (const auto found = menus.find(key_); found != menus.end()) {
        // The actions are made right here and read tile_, data_ and slot_ at once, so these must
        // be settled before. A key without a menu simply gets no icons.
        RingIcons::add(
            *this, found->second, [this](const RingEntry& entry) { return tileAction(entry.icon, *this); },
            client.widgets(), client.engine().audio());
    }
    // A free slot gets neither plate nor strip.
    if (slot_) {
        if (const BuildingRecord* building = client.stores().building().getBuildingByPos(*slot_)) {
            addNamePlate(building->bid, building->lv);
        }
    } else {
        auto& strip =
            addChild(makeFavoriteStrip(client, tile, data_ ? &*data_ : nullptr, [this] { world_.removeTip(); }));
        strip.setPosition(STRIP);
        keepClearOfHud(strip);
    }
    // Until the answer comes both values stay unset, and the resource sheet falls back to the
    // current server time and a speed of 0.
    keep(listenTo<GetGatherSpeed>(
        client.events(),
        [this](const GetGatherSpeed::Answer& answer) {
            gatherBeginTime_ = answer.begin_time;
            gatherSpeed_ = answer.speed;
        },
        this));
    RingIcons::open(*this, 1 / zoom);
}

void TipLayer::removeSelf() {
    RingIcons::close(*this);
}

// A uid of 0 means that nobody holds the object, so it counts as neither own nor allied: a camp
// without a holder gets "camp_other". Own is tested before ally throughout.
std::string TipLayer::chooseKey() {
    if (!data_) return "empty";
    const WorldObject& object = *data_;
    const bool own = object.uid != 0 && object.uid == client_.stores().user().getUid();
    const bool ally = !own && object.uid != 0 && client_.stores().alliance().isAlly(object.uid);
    Audio& audio = client_.engine().audio();
    switch (object.oid) {
    case world::OBJECT_CASTLE:
        if (own) return ownCastleKey();
        return ally ? "castle_ally" : "castle_other";
    case world::OBJECT_CAGE:
        audio.playEffect("sound/effect_clickCage.mp3");
        return own ? cageKey(object, true) : (ally ? cageKey(object, false) : "cage_other");
    case world::OBJECT_CAMP:
        if (own) {
            audio.playEffect("sound/effect_clickCamp.mp3");
            return "camp_self";
        }
        return ally ? "camp_ally" : "camp_other";
    case world::OBJECT_PORT: return client_.stores().merchant().isInPort(object.x, object.y) ? "port_anchor" : "port";
    default:
        if (world::isResource(object.oid)) return resourceKey(object, own);
        return {};
    }
}

std::string TipLayer::ownCastleKey() {
    const WorldObject& castle = *data_;
    // Slots count row by row from the castle's own tile: for a castle of size 3 at (10, 20), tile
    // (12, 21) is slot 1 * 3 + 2 = 5. slot_ stays set even when the slot turns out free, because
    // the build action needs it.
    slot_ = (tile_.y - castle.y) * castle.size + (tile_.x - castle.x);
    const BuildingRecord* building = client_.stores().building().getBuildingByPos(*slot_);
    if (building == nullptr) return "castle_self_empty";
    const std::int64_t left = client_.stores().building().getTimeInfo(*building).left;
    // Training that has run out: the tap collects the troops instead of opening a menu. While time
    // is left, the menu opens as usual.
    if (building->status == 2 && isBarracks(building->bid) && left <= 0) {
        client_.request().send(GainTroops{*slot_});
        noShow_ = true;
        return {};
    }
    // An upgrade with less than FINISH_BELOW left, or already overdue, is completed by the tap.
    // Without an object layer only the flash is dropped; the request has gone out.
    if (building->status == 1 && left < FINISH_BELOW) {
        client_.request().send(CompleteUpgrade{building->pos});
        if (ObjectLayer* objects = world_.objects()) objects->playUpgradeFlash(building->pos);
        noShow_ = true;
        return {};
    }
    // Kind 12 becomes 6, so with status 0 the key is "castle_self_6_0". This also keeps the index
    // into the sounds within 0 to 8. The name plate still uses the building's real kind.
    const int bid = building->bid >= 1 && building->bid <= TOP_KIND ? building->bid : FALLBACK_KIND;
    client_.engine().audio().playEffect(BUILDING_SOUNDS[static_cast<std::size_t>(bid - 1)]);
    return fmt::format("castle_self_{}_{}", bid, building->status);
}

// An ally's cage tells only whether it is broken. For an own cage missing fish decides first, and
// then a positive mid makes it "occupy" rather than "filled", as in "cage_self_occupy_normal".
std::string TipLayer::cageKey(const WorldObject& cage, bool own) {
    const bool broken = client_.stores().cages().isBroken(cage);
    const std::string state = broken ? "broken" : "normal";
    if (!own) return "cage_ally_" + state;
    if (!cage.fish) return "cage_self_empty_" + state;
    return (cage.mid > 0 ? "cage_self_occupy_" : "cage_self_filled_") + state;
}

std::string TipLayer::resourceKey(const WorldObject& point, bool own) {
    client_.engine().audio().playEffect(point.oid == world::OBJECT_METAL ? "sound/effect_clickWoodMine.mp3"
                                                                         : "sound/effect_clickStoneMine.mp3");
    if (point.uid == 0) return "resource_empty";
    // The speed is asked for whoever holds the point, but not for a free one, which has returned
    // above.
    client_.request().send(GetGatherSpeed{point.x, point.y});
    if (own) return "resource_self";
    return client_.stores().alliance().isAlly(point.uid) ? "resource_ally" : "resource_enemy";
}

void TipLayer::addHighlight(double scale) {
    auto& tile = add<Sprite>(client_.engine().textures().picture("world/tile.png"));
    tile.setAnchor({0.5, 0.5});
    tile.setScale(scale);
    // After the first fade the tile swings between invisible and about 0.39 opacity, 1.2 s a
    // cycle, while the circle stays still.
    tile.run(forever(sequence(fadeOut(HIGHLIGHT_SECONDS), fadeTo(HIGHLIGHT_SECONDS, HIGHLIGHT_DIM))));
    add<Sprite>(client_.engine().textures().picture("world/circle.png")).setAnchor({0.5, 0.5});
}

void TipLayer::addNamePlate(int bid, int lv) {
    // A kind without a row still gets its plate, with the level but no name.
    const BuildingRow* row = client_.rules().buildings.find(bid);
    auto& plate =
        add<NineSlice>(client_.engine().textures().picture("ui/bg_name.png"), NineSlice::Insets{20, 20, 14, 14});
    plate.setContentSize({NAME_PLATE_WIDTH, plate.contentSize().height});
    plate.setAnchor({0.5, 0.5});
    plate.setPosition(NAME_PLATE);
    auto& name = plate.add<Label>(client_.engine().fonts(), "fonts/Lato-Bold.ttf", 20,
                                  fmt::format("{} Lv.{}", row ? client_.texts().get(row->name) : "", lv));
    name.setAnchor({0.5, 0.5});
    name.setPosition(plate.contentSize().center());
    name.setOutline({20, 41, 61}, 2);
    // Comes last, since it measures the finished plate and starts from the position set above.
    keepClearOfHud(plate);
}

// Expects the menu and the part to be in place already. Example: the foot reaches 150 and the
// part's bottom edge is at 110, so the rise is 40 and the part is lifted there. With a foot of 160
// the rise would be 50, and the next slide is tried.
void TipLayer::keepClearOfHud(Node& part) {
    // The menu keeps its size on the screen, so its own points are the window's.
    const Vec2 at = world_.toWorld(position());
    const double width = client_.director().designSize().width;
    const World::HudEdges& hud = world_.hudEdges();
    const auto onWindow = [&] {
        Rect box = part.boundingBox();
        box.x += at.x;
        box.y += at.y;
        return box;
    };
    // Moves the part as a side effect, so the onWindow() that follows measures the place being
    // tried. A result of 0 or less means that the part is already clear of the foot.
    const auto riseAt = [&](Vec2 place) {
        part.setPosition(place);
        const Rect box = onWindow();
        return (hud.foot ? hud.foot(box) : 0) - box.y;
    };
    const Vec2 place = part.position();
    // A little rise clears the bars; a short slide clears a button that stands at one side above them.
    for (const double slide : SLIDES) {
        const double rise = riseAt(place + Vec2{slide, 0});
        const Rect box = onWindow();
        if (rise <= SMALL_RISE && box.x >= 0 && box.right() <= width) {
            if (rise > 0) part.setPosition(part.position() + Vec2{0, rise});
            return;
        }
    }
    // Above the ring, unless the display's head hides it there too; then just clear of the foot.
    part.setPosition(ABOVE_RING);
    const Rect above = onWindow();
    if (!hud.head || above.top() <= hud.head(above)) return;
    // Returns to the original column, undoing the slides, and sets the bottom edge on the foot's
    // line however large the rise is.
    part.setPosition(place + Vec2{0, riseAt(place)});
}

} // namespace vz
