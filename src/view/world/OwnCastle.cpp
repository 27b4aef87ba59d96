/*
 * Draws the store's buildings onto the castle picture and animates the life around them. Each
 * building becomes a child whose tag and z-order are both its slot number, and the well icon and
 * the soldiers find their building again by that pair, so initBuilding has to come before them.
 * Citizens run as a chain of host timers that hold the castle by handle, while the icon and the
 * sleep sign carry timers of their own. The list of idle barracks is cached here and steers the
 * sign until it is refreshed.
 */
#include "view/world/OwnCastle.h"

#include "app/Click.h"
#include "engine/action/Actions.h"
#include "engine/effect/Effects.h"
#include "engine/effect/ParticleSystem.h"
#include "engine/platform/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Stores.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/effect/CastleFigures.h"
#include "view/effect/CenterBurning.h"
#include "view/main/NodeAfterBuild.h"
#include "view/parts/PictureNames.h"
#include "view/world/CastlePlaces.h"

#include <algorithm>
#include <numeric>

namespace vz {

namespace {

constexpr int WELL = 8;
constexpr int CITIZENS = 4;
/// Citizens stay home while the castle is this busy with building.
constexpr int BUSY_UPGRADES = 3;
// Added to the slot number. Buildings sit at z equal to their slot and soldiers at 101 to 104, so
// the sign draws over both.
constexpr int SLEEP_Z = 500;
constexpr int SOLDIER_Z = 100;
constexpr Vec2 WELL_ICON{100, 90};
constexpr Vec2 SLEEP_SIGN{50, 130};
/// The well's water shows once it has gathered this long, and has stopped gathering at the other.
constexpr std::int64_t WATER_SHOWS = 300;
// From this point the icon's ticker has nothing left to change and stops.
constexpr std::int64_t WATER_FULL = 36000;

} // namespace

// Integer division groups levels into pictures. The main building changes every two levels (1 and
// 2 give 1, 23 and 24 give 12) and stays at 12 above that; kind 6 changes every three (3 gives 1,
// 4 gives 2), the others every six (6 gives 1, 7 gives 2). Level 0 gives 0, which drawSlot raises
// to 1.
int OwnCastle::buildingStage(int bid, int lv) {
    if (bid == BuildingProxy::MAIN_BUILDING) return lv > 24 ? 12 : (lv + 1) / 2;
    if (bid == 6) return (lv + 2) / 3;
    return (lv + 5) / 6;
}

// Checks the z-order as well as the tag, because drawSlot sets both to the slot; a child that
// merely shares the tag at another depth yields null.
Node* OwnCastle::slotPicture(const Node& castle, int slot) {
    Node* found = castle.childByTag(slot);
    return found != nullptr && found->zOrder() == slot ? found : nullptr;
}

// The barracks list must be refreshed before showSleepSign, which picks from it. With three or
// more upgrades running, no citizen chain is started at all.
void OwnCastle::initBuilding(Node& castle) {
    BuildingProxy& buildings = client_.stores().building();
    if (buildings.getUpgradeBuild() < BUSY_UPGRADES) startCitizens(castle);
    for (const BuildingRecord& building : buildings.getData()) drawSlot(castle, building);
    refreshFreeBarracks();
    showSleepSign(castle);
}

// A slot without a place on the castle is skipped without a picture, and later lookups of that
// slot then find null.
void OwnCastle::drawSlot(Node& castle, const BuildingRecord& building) {
    const auto place = castle::place(building.pos);
    if (!place) return;
    auto picture = std::make_unique<Sprite>(client_.engine().textures().picture(
        buildingPicture(building.bid, std::max(1, buildingStage(building.bid, building.lv)))));
    // Anchored at the bottom middle, so pictures of different heights stand on the same ground
    // point.
    picture->setAnchor({0.5, 0});
    picture->setTag(building.pos);
    if (building.status == BuildingProxy::UPGRADING) {
        picture->setScale(castle::UPGRADING_SCALE);
        picture->setPosition(castle::upgradingPose(*place));
    } else {
        picture->setPosition(castle::restingPose(*place));
    }
    // The slot doubles as z-order, so a higher slot overlaps a lower one.
    Node& drawn = castle.addChild(std::move(picture), building.pos);
    BuildingProxy& buildings = client_.stores().building();
    // A hospital joins the heal that another one runs, and shows its countdown too.
    if (building.bid == BuildingProxy::HOSPITAL) (void)buildings.hasTreating(building.pos);
    // Looks the record up again by slot and dereferences it, so the building passed in has to be
    // one that the store holds.
    NodeAfterBuild::attach(client_, drawn, *buildings.getBuildingByPos(building.pos));
    if (building.status == BuildingProxy::IDLE && building.bid == WELL) initProductBuilding(castle, building.pos);
}

// Needs the slot already drawn and a record in the store; otherwise it does nothing.
void OwnCastle::initProductBuilding(Node& castle, int pos) {
    Node* slot = slotPicture(castle, pos);
    const BuildingRecord* well = client_.stores().building().getBuildingByPos(pos);
    if (slot == nullptr || well == nullptr) return;
    // A new icon each time, so that no earlier ticker or tap lingers on it.
    if (Node* old = slot->find("collectIcon")) old->removeFromParent();
    auto& icon = slot->add<Sprite>(client_.engine().textures().picture("city/img_water.png"));
    icon.setName("collectIcon");
    icon.setPosition(WELL_ICON);
    icon.setAnchor({0.5, 0});
    icon.setVisible(false);
    // The four turns add up to zero (12 - 25 + 25 - 12), so the icon is upright again for each
    // pause and does not drift over time.
    icon.run(forever(sequence(rotateBy(0.1, 12, ease::sineInOut), rotateBy(0.1, -25, ease::sineInOut),
                              rotateBy(0.1, 25, ease::sineInOut), rotateBy(0.1, -12, ease::sineInOut), delay(5))));
    // Copied once, so the icon keeps measuring from this start. A new gathering needs a new call,
    // which replaces the icon.
    const std::int64_t begun = well->begin_time;
    // Shows the icon when due and tells whether to keep ticking: at 299 it stays hidden, at 300 it
    // appears, and at 36000 the result turns false.
    const auto fill = [this, &icon, begun] {
        const std::int64_t elapsed = client_.stores().system().getServerTime() - begun;
        if (elapsed >= WATER_SHOWS) icon.setVisible(true);
        return elapsed < WATER_FULL;
    };
    // The id exists only once every() has returned, yet the callback needs it to stop itself,
    // hence the shared holder.
    auto ticker = std::make_shared<ActionId>();
    // The first check runs at once, so a well that is already due shows its icon without waiting
    // for a tick, and a full one gets no ticker.
    if (fill()) {
        *ticker = icon.every(1, [&icon, fill, ticker] {
            if (!fill()) icon.stop(*ticker);
        });
    }
    addClickListener1(
        icon,
        [this, &icon, pos] {
            icon.removeFromParent();
            client_.request().send(GainWater{.pos = pos});
        },
        client_.engine().audio());
}

// Slot 4, the place of the main building, is left out, as are slots with no building. Each other
// slot burns on a draw of 10 to 15, so the number of fires varies and can be zero.
void OwnCastle::burnBuildings(Node& castle) {
    Random& random = client_.engine().random();
    for (int slot = 0; slot < BuildingRecord::SLOTS; ++slot) {
        if (slot == 4 || client_.stores().building().getBuildingByPos(slot) == nullptr) continue;
        if (random.between(10, 20) >= 16) continue;
        // One above the slot's own z-order, so the fire covers its building.
        auto& fire = castle.addChild(CenterBurning::create(client_.engine()), slot + 1);
        fire.setAnchor({0.5, 0});
        fire.setScale(0.6);
        fire.setPosition(castle::PLACES[static_cast<std::size_t>(slot)].at);
    }
}

// Without a place or a drawn building it returns before the sound, so no marching is heard with
// nothing to see.
void OwnCastle::addSoldierEffect(Node& castle, int bid, int pos) {
    const auto place = castle::place(pos);
    Node* slot = slotPicture(castle, pos);
    if (!place || slot == nullptr) return;
    client_.engine().audio().playEffect("sound/effect_armyStep.mp3");
    const Vec2 main = castle::PLACES[4].at + Vec2{0, 100};
    // Forms a block of two by two: across runs 25, 0, 25, 0 and back runs 25, 25, 50, 50. The same
    // offsets apply at the start and at the goal, so the block keeps its shape on the march.
    for (int i = 1; i <= 4; ++i) {
        const double across = (i % 2) * 25;
        const double back = ((i + 1) / 2) * 25;
        auto& soldier = castle.addChild(makeSoldier(client_.engine(), bid, place->dir), SOLDIER_Z + i);
        soldier.setOpacity(0);
        soldier.setPosition({place->at.x + across, place->at.y - 50 + slot->contentSize().height - back});
        soldier.run(sequence(fadeIn(0.3), moveTo(5, {main.x + across, main.y - back}), fadeOut(0.3), removeSelf()));
    }
}

void OwnCastle::addGainWaterEffect(Node& castle, int pos) {
    const auto place = castle::place(pos);
    Scene* scene = client_.director().runningScene();
    if (!place || scene == nullptr) return;
    auto water = client_.engine().effects().particles("effect/build/water.plist");
    if (!water) return;
    // The water hangs on the scene, not on the castle, so the place is converted to world
    // coordinates first.
    water->setPosition(castle.toWorld(place->at + Vec2{0, 100}));
    Node* counter = scene->find("icon_water");
    const Size size = counter ? counter->contentSize() : Size{};
    // Without a counter in the scene the target is the water's own position: it stays where it is,
    // and the sound still plays on arrival.
    const Vec2 target = counter ? counter->toWorld({size.width / 2, size.height / 2}) : water->position();
    // The counter may be gone by the time the water arrives, so the callback holds a handle and
    // tests it before the pulse.
    Handle<Node> aim = counter ? Handle<Node>(*counter) : Handle<Node>();
    auto& flight = scene->addChild(std::move(water), 3);
    flight.run(sequence(moveTo(1, target), call([this, aim] {
                            if (Node* icon = aim.get()) {
                                constexpr double REST = 0.82;
                                icon->stopAllActions();
                                // An interrupted pulse may leave the icon anywhere up to 1.23
                                // (0.82 times 1.5), so the scale is reset before the new one
                                // starts.
                                icon->setScale(REST);
                                icon->run(repeat(4, sequence(scaleTo(0.1, REST * 1.5), scaleTo(0.1, REST))));
                            }
                            auto plays = std::make_shared<int>(0);
                            auto timer = std::make_shared<ActionId>();
                            *timer = host_.every(0.1, [this, plays, timer] {
                                client_.engine().audio().playEffect("sound/effect_collectWater.mp3");
                                // Stops itself on the third tick, after sounds at 0.1, 0.2 and 0.3
                                // seconds.
                                if (++*plays == 3) host_.stop(*timer);
                            });
                        }),
                        delay(0.5), removeSelf()));
}

// Stores a copy. The sleep sign reads only this copy, so a change in the store reaches it after
// the next call here.
void OwnCastle::refreshFreeBarracks() {
    freeBarracks_ = client_.stores().building().getFreeBarracks();
}

// Shuffles all the route numbers and takes the first four, so the citizens set out on different
// routes. There must be at least as many routes as citizens.
void OwnCastle::startCitizens(Node& castle) {
    std::array<int, castle::ROUTES.size()> routes{};
    std::iota(routes.begin(), routes.end(), 0);
    Random& random = client_.engine().random();
    for (std::size_t i = routes.size() - 1; i > 0; --i) {
        std::swap(routes[i], routes[static_cast<std::size_t>(random.between(0, static_cast<int>(i)))]);
    }
    for (int i = 0; i < CITIZENS; ++i) walk(Handle<Node>(castle), routes[static_cast<std::size_t>(i)], 0);
}

// Shows one step of a route with a fresh figure, then schedules the next step on the host.
void OwnCastle::walk(Handle<Node> castle, int route, int step) {
    Node* picture = castle.get();
    // Ends the chain for good once the castle picture is gone or detached, since nothing further
    // is scheduled.
    if (picture == nullptr || picture->parent() == nullptr) return;
    const castle::Route& steps = castle::ROUTES[static_cast<std::size_t>(route)];
    const castle::Step& now = steps[static_cast<std::size_t>(step)];
    auto& figure = picture->addChild(makeCitizen(client_.engine(), now.dir, now.status), 0);
    figure.setPosition(now.at);
    // A move needs a following step to head for; on the last step the figure stands still instead.
    if (now.status == "move" && step + 1 < static_cast<int>(steps.size())) {
        figure.run(sequence(moveTo(now.seconds, steps[static_cast<std::size_t>(step) + 1].at), removeSelf()));
    } else {
        figure.run(sequence(delay(now.seconds), removeSelf()));
    }
    if (step + 1 < static_cast<int>(steps.size())) {
        // Waits as long as the figure's own action lasts, so the next figure appears as this one
        // removes itself.
        host_.after(now.seconds, [this, castle, route, step] { walk(castle, route, step + 1); });
        return;
    }
    // Drawn from all routes without regard to the other citizens, so after the first round two may
    // share one.
    const int next = client_.engine().random().between(0, static_cast<int>(castle::ROUTES.size()) - 1);
    host_.after(castle::ROUTES[static_cast<std::size_t>(next)][0].seconds,
                [this, castle, next] { walk(castle, next, 0); });
}

void OwnCastle::showSleepSign(Node& castle) {
    if (freeBarracks_.empty()) return;
    const int pos = client_.engine().random().pick(freeBarracks_).pos;
    const auto place = castle::place(pos);
    if (!place) return;
    auto& sign = castle.addChild(makeSleepSign(client_.engine()), pos + SLEEP_Z);
    sign.setPosition(place->at + SLEEP_SIGN);
    // Runs on the sign itself, so the timer belongs to the node it moves.
    sign.every(4, [this, &sign] { placeSleepSign(sign); });
}

// Hides the sign instead of removing it when no barracks is idle, so its timer goes on and can
// show it again after a refresh fills the list.
void OwnCastle::placeSleepSign(Node& sign) {
    sign.setVisible(!freeBarracks_.empty());
    if (freeBarracks_.empty()) return;
    const auto place = castle::place(client_.engine().random().pick(freeBarracks_).pos);
    if (place) sign.setPosition(place->at + SLEEP_SIGN);
}

} // namespace vz
