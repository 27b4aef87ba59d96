/*
 * Applies the answers about the user's own castle to the stores and to its picture on the map:
 * upgrades, training, healing and the well. Most handlers go through startBuildingCountdown() when
 * work begins or refreshBuilding() when its state changes, and both store the record before they
 * touch the picture. The castle and its slots are looked up afresh each time and may be absent, in
 * which case the stores still change and the drawing is skipped. Hospital changes are announced
 * with WoundedAdded, which this class also hears in order to put up or take down the healing
 * signs.
 */
#include "view/world/CastleAnswers.h"

#include "app/Received.h"
#include "config/WorldUtil.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Label.h"
#include "model/Stores.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/base/Popup.h"
#include "view/effect/CastleFigures.h"
#include "view/main/NodeAfterBuild.h"
#include "view/world/CastlePlaces.h"
#include "view/world/ObjectLayer.h"
#include "view/world/OwnCastle.h"

#include <cmath>

namespace vz {

namespace {

constexpr int WELL = 8;
constexpr Vec2 UPGRADE_FLASH{105, 140};
constexpr Vec2 HEALING_SIGN{90, 90};
/// The new picture of a building shows once its flash is over.
constexpr double REDRAW_SECONDS = 2;

/// What a building's level adds to a list of the rules, from the level below.
std::int64_t gainAt(std::optional<std::int64_t> (BuildingRow::*at)(int) const, const BuildingRow& row, int lv) {
    // A level the rules do not give counts as 0. Values of 100 at level 1 and 150 at level 2 make
    // a gain of 50 for level 2, while level 1 brings its full 100 if there is no level 0.
    return (row.*at)(lv).value_or(0) - (row.*at)(lv - 1).value_or(0);
}

} // namespace

// The listeners are kept by the layer but capture `this`, so this object has to live as long as
// they do.
CastleAnswers::CastleAnswers(Client& client, ObjectLayer& layer, OwnCastle& castle)
    : client_(client), layer_(layer), castle_(castle) {
    listenToBuildings();
    listenToBarracks();
    listenToHospitals();
    listenToWell();
    layer_.listen<WoundedAdded>(client_.events(), [this](const WoundedAdded&) { refreshHealingSigns(); });
}

void CastleAnswers::listenToBuildings() {
    EventBus& bus = client_.events();
    const auto upgrade = [this](const BuildingAnswer& answer) {
        client_.engine().audio().playEffect("sound/effect_startUpgrade.mp3");
        startBuildingCountdown(answer.building, BuildingProxy::UPGRADING);
    };
    layer_.keep(listenTo<UpgradeBuilding>(bus, upgrade, &layer_));
    layer_.keep(listenTo<UpgradeBuildingWithGold>(bus, upgrade, &layer_));
    // The order matters for the numbers: the answer's record already carries the new level, and
    // the power and experience gains are measured from the level below it. The slot is also
    // returned to its resting pose, which the countdown's start had changed.
    const auto complete = [this](const BuildingAnswer& answer) {
        refreshBuilding(answer.building);
        addUpgradePower(answer.building);
        finishLevelUp(answer.building, true);
    };
    layer_.keep(listenTo<CompleteUpgrade>(bus, complete, &layer_));
    layer_.keep(listenTo<AccelerateBuildingByGold>(bus, complete, &layer_));
    // An immediate upgrade never went through the upgrading pose, so finishLevelUp() is told to
    // leave the pose alone.
    layer_.keep(listenTo<UpgradeBuildingImmediately>(
        bus,
        [this](const BuildingAnswer& answer) {
            refreshBuilding(answer.building);
            addUpgradePower(answer.building);
            finishLevelUp(answer.building, false);
        },
        &layer_));
    layer_.keep(listenTo<AccelerateBuildingByProps>(
        bus,
        [this](const PropsAnswer& answer) {
            refreshBuilding(answer.building);
            // Props may finish the upgrade or merely shorten it. The slot is put to rest for the
            // first case and posed again below if the record still says UPGRADING; that is why
            // finishLevelUp() gets false here.
            setPose(answer.building.pos, false);
            if (answer.building.status == BuildingProxy::UPGRADING) {
                setPose(answer.building.pos, true);
                startBuildingCountdown(answer.building, BuildingProxy::UPGRADING);
            } else {
                addUpgradePower(answer.building);
                finishLevelUp(answer.building, false);
            }
        },
        &layer_));
    layer_.keep(listenTo<ChangeBuilding>(
        bus,
        [this](const BuildingAnswer& answer) {
            // The store changes before the world is redrawn, so the redraw can find the new
            // building. WoundedAdded follows because the change may have given or taken a
            // hospital.
            client_.stores().building().updateBuilding(answer.building);
            if (links_.updateWorld) links_.updateWorld();
            client_.events().dispatch(WoundedAdded{});
        },
        &layer_));
}

void CastleAnswers::listenToBarracks() {
    EventBus& bus = client_.events();
    const auto train = [this](const BuildingAnswer& answer) {
        startBuildingCountdown(answer.building, BuildingProxy::WORKING);
        client_.engine().audio().playEffect("sound/effect_trainBegin.mp3");
    };
    layer_.keep(listenTo<TrainTroops>(bus, train, &layer_));
    layer_.keep(listenTo<TrainTroopsWithGold>(bus, train, &layer_));
    // Training ended at once: the record says so, and the countdown then offers the troops at once.
    const auto endNow = [this](BuildingRecord building, bool sound) {
        // The record is a copy, so its end can be overwritten without touching the answer. An end
        // equal to the server's present time leaves nothing to count down.
        building.end_time = client_.stores().system().getServerTime();
        refreshBuilding(building);
        startBuildingCountdown(building, BuildingProxy::WORKING);
        if (sound) client_.engine().audio().playEffect("sound/effect_trainBegin.mp3");
    };
    layer_.keep(listenTo<TrainTroopsImmediately>(
        bus, [endNow](const BuildingAnswer& answer) { endNow(answer.building, true); }, &layer_));
    layer_.keep(listenTo<AccelerateTrainingByGold>(
        bus, [endNow](const BuildingAnswer& answer) { endNow(answer.building, false); }, &layer_));
    layer_.keep(listenTo<AccelerateTrainingByProps>(
        bus,
        [this](const PropsAnswer& answer) {
            // Unlike the gold and immediate answers, the record keeps its own end time here, since
            // props may leave some training to run.
            refreshBuilding(answer.building);
            startBuildingCountdown(answer.building, BuildingProxy::WORKING);
        },
        &layer_));
    layer_.keep(listenTo<GainTroops>(
        bus,
        [this](const GainTroops::Answer& answer) {
            // A troop the rules do not list gives an empty name in the toast and, in
            // addArmyPower(), no power; its army entry is stored all the same.
            const TroopRow* troop = client_.rules().troops.find(answer.army.aid);
            const std::string name(troop ? client_.texts().get(troop->name) : std::string_view());
            client_.showToast(client_.texts().format<Text::troopsTrained>(name, answer.army.num));
            client_.stores().arms().updateArmy(answer.army);
            addArmyPower(answer.army);
            // The soldiers' effect is added after the building has been refreshed, and only if the
            // castle is drawn.
            refreshBuilding(answer.building);
            if (Node* castle = castlePicture()) {
                castle_.addSoldierEffect(*castle, answer.building.bid, answer.building.pos);
            }
        },
        &layer_));
}

void CastleAnswers::listenToWell() {
    layer_.keep(listenTo<GainWater>(
        client_.events(),
        [this](const GainWater::Answer& answer) {
            UserProxy& user = client_.stores().user();
            // The answer's water is an amount to add, not the new total: 300 in store and 50
            // gained make 350.
            user.updateWater(user.getWater() + answer.water);
            client_.stores().building().updateBuilding(answer.building);
            if (Node* castle = castlePicture()) {
                castle_.addGainWaterEffect(*castle, answer.building.pos);
                castle_.initProductBuilding(*castle, answer.building.pos);
            }
        },
        &layer_));
}

void CastleAnswers::listenToHospitals() {
    EventBus& bus = client_.events();
    const auto heal = [this](const HospitalAnswer& answer) { startHealCountdowns(answer.buildings); };
    layer_.keep(listenTo<HealTroops>(bus, heal, &layer_));
    layer_.keep(listenTo<HealTroopsWithGold>(bus, heal, &layer_));
    layer_.keep(listenTo<CompleteHeal>(
        bus,
        [this](const CompleteHeal::Answer& answer) {
            // The wounded list is replaced as a whole, whereas the healed troops are entered one
            // by one and each adds its power.
            client_.stores().heal().setWounded(answer.wounded);
            for (const ArmyEntry& army : answer.army) {
                client_.stores().arms().updateArmy(army);
                addArmyPower(army);
            }
            BuildingProxy& buildings = client_.stores().building();
            for (const BuildingRecord& hospital : answer.buildings) buildings.updateBuilding(hospital);
            // Goes over every hospital in the store, not just those in the answer, so that each
            // one now idle has its slot refreshed.
            for (const BuildingRecord& hospital : buildings.getHospitals()) {
                if (hospital.status == BuildingProxy::IDLE) refreshBuilding(hospital);
            }
        },
        &layer_));
    // Paying gold ends the heal without returning the troops. CompleteHeal is sent to fetch them,
    // and its own handler does the rest.
    layer_.keep(listenTo<AccelerateHealByGold>(
        bus, [this](const AccelerateHealByGold::Answer&) { client_.request().send(CompleteHeal{}); }, &layer_));
    layer_.keep(listenTo<AccelerateHealByProps>(
        bus,
        [this](const AccelerateHealByProps::Answer& answer) {
            BuildingProxy& buildings = client_.stores().building();
            bool done = false;
            // Each record is copied because a finished one is changed to IDLE before it is stored
            // again. Time left of 0 or less counts as finished.
            for (BuildingRecord hospital : answer.buildings) {
                buildings.updateHospitalBuilding(hospital);
                if (buildings.getTimeInfo(hospital).left <= 0) {
                    done = true;
                    hospital.status = BuildingProxy::IDLE;
                    buildings.updateBuilding(hospital);
                }
            }
            for (const BuildingRecord& hospital : buildings.getHospitals()) refreshBuilding(hospital);
            // Sent once after the loop, however many hospitals finished, because one CompleteHeal
            // covers the whole heal.
            if (done) client_.request().send(CompleteHeal{});
        },
        &layer_));
}

void CastleAnswers::startHealCountdowns(const std::vector<BuildingRecord>& hospitals) {
    BuildingProxy& buildings = client_.stores().building();
    // All records are stored before any countdown is attached. The second loop then reads the
    // hospitals from the store, so it also reaches working ones that the answer did not list.
    for (const BuildingRecord& hospital : hospitals) buildings.updateHospitalBuilding(hospital);
    for (const BuildingRecord& hospital : buildings.getHospitals()) {
        if (hospital.status != BuildingProxy::WORKING) continue;
        client_.stores().heal().healFinished = true;
        // Every hospital shows the one heal's countdown, which reports its end once for all of them.
        Node* slot = slotPicture(hospital.pos);
        // A slot that already has a countdown is left alone, so a repeated answer does not attach
        // a second one.
        if (slot != nullptr && slot->find("countdown") == nullptr) NodeAfterBuild::attach(client_, *slot, hospital);
    }
    client_.events().dispatch(WoundedAdded{});
}

// Brings the signs into line with the hospitals' state and can be called at any time. It does
// nothing if the castle is not drawn, if its tile has no stored object or while the castle burns.
void CastleAnswers::refreshHealingSigns() {
    const world::Tile tile = client_.stores().world().getCoordinate();
    const WorldObject* stored = client_.stores().world().getObject(tile.x, tile.y, true);
    if (castlePicture() == nullptr || stored == nullptr) return;
    const std::int64_t now = client_.stores().system().getServerTime();
    if (world::castleBurning(static_cast<int>(stored->value), stored->mid, now)) return;
    BuildingProxy& buildings = client_.stores().building();
    for (const BuildingRecord& listed : buildings.getHospitals()) {
        (void)buildings.hasTreating(listed.pos);
        // The record is read again by its place after the call above, rather than taken from
        // `listed`, which may be older.
        const BuildingRecord* hospital = buildings.getBuildingByPos(listed.pos);
        Node* slot = slotPicture(listed.pos);
        if (slot == nullptr || hospital == nullptr) continue;
        Node* sign = slot->find("hospitalEffect");
        // A sign is made only where none hangs and removed only where one does, so repeated
        // WoundedAdded events change nothing further.
        if (hospital->status == BuildingProxy::WORKING && sign == nullptr) {
            auto& made = slot->addChild(makeHealingSign(client_.engine()));
            made.setName("hospitalEffect");
            made.setPosition(HEALING_SIGN);
        } else if (hospital->status != BuildingProxy::WORKING && sign != nullptr) {
            sign->removeFromParent();
        }
    }
}

// Finds the castle by the user's present coordinate, so it follows a castle that has moved. Null
// means that the layer has no entry there; callers have to allow for it.
Node* CastleAnswers::castlePicture() const {
    const world::Tile tile = client_.stores().world().getCoordinate();
    const ObjectLayer::Entry* entry = layer_.entry(world::getId(tile.x, tile.y));
    return entry ? entry->node : nullptr;
}

Node* CastleAnswers::slotPicture(int pos) const {
    Node* castle = castlePicture();
    return castle ? OwnCastle::slotPicture(*castle, pos) : nullptr;
}

// Stores the record, then shows its countdown on the slot if there is one. The expected status
// matters only for upgrades: callers that pass WORKING never change the pose, even if the record
// comes back as UPGRADING.
void CastleAnswers::startBuildingCountdown(const BuildingRecord& building, int expectedStatus) {
    client_.stores().building().updateBuilding(building);
    if (building.status == expectedStatus && building.status == BuildingProxy::UPGRADING) setPose(building.pos, true);
    if (Node* slot = slotPicture(building.pos)) NodeAfterBuild::attach(client_, *slot, building);
    // A busy well offers no water, so its collect icon goes. refreshBuilding() sets the well up
    // again once it is idle.
    if (building.bid == WELL && building.status != BuildingProxy::IDLE) {
        if (Node* slot = slotPicture(building.pos)) {
            if (Node* icon = slot->find("collectIcon")) icon->removeFromParent();
        }
    }
    if (building.bid == BuildingProxy::HOSPITAL) client_.events().dispatch(WoundedAdded{});
    castle_.refreshFreeBarracks();
}

// Stores the record and rebuilds what hangs on its slot. It has to run before the gains of a
// finished level are shown, so that the store already holds the new level.
void CastleAnswers::refreshBuilding(const BuildingRecord& building) {
    BuildingProxy& buildings = client_.stores().building();
    buildings.updateBuilding(building);
    if (Node* slot = slotPicture(building.pos)) NodeAfterBuild::attach(client_, *slot, building);
    // The level of the building at place 4 is the one written on the castle's own label. The cast
    // leaves the text alone if nothing of that name exists or it is not a Label.
    if (building.pos == 4) {
        if (Node* castle = castlePicture()) {
            if (auto* level = dynamic_cast<Label*>(castle->find("levelBg/txt_level"))) {
                level->setText(std::to_string(building.lv));
            }
        }
    }
    if (building.bid == WELL && building.status == BuildingProxy::IDLE) {
        if (Node* castle = castlePicture()) castle_.initProductBuilding(*castle, building.pos);
    }
    if (building.bid == BuildingProxy::HOSPITAL) {
        // A hospital that shares in a running heal gets that heal's countdown. The joined record
        // is copied because startBuildingCountdown() writes to the store the pointer leads into.
        if (const BuildingRecord* joined = buildings.hasTreating(building.pos)) {
            startBuildingCountdown(BuildingRecord(*joined), BuildingProxy::WORKING);
        }
        client_.events().dispatch(WoundedAdded{});
    }
    castle_.refreshFreeBarracks();
}

// Adds only the step from the level below, as the user's power already includes the earlier
// levels. A building the rules do not list adds nothing.
void CastleAnswers::addUpgradePower(const BuildingRecord& building) {
    const BuildingRow* row = client_.rules().buildings.find(building.bid);
    if (row == nullptr) return;
    UserProxy& user = client_.stores().user();
    user.updatePower(user.getPower() + gainAt(&BuildingRow::powerAt, *row, building.lv));
}

void CastleAnswers::addArmyPower(const ArmyEntry& army) {
    const TroopRow* troop = client_.rules().troops.find(army.aid);
    if (troop == nullptr) return;
    UserProxy& user = client_.stores().user();
    // Rounded down once, on the product: 7 troops of power 0.5 make 3.5 and add 3.
    user.updatePower(user.getPower() + static_cast<std::int64_t>(std::floor(troop->power * army.num)));
}

// Expects a record already at its new level, as the toast shows what that level added. `pose` asks
// for the slot to be put back to rest, for callers that have not done so.
void CastleAnswers::finishLevelUp(const BuildingRecord& building, bool pose) {
    client_.engine().audio().playEffect("sound/effect_upgradeDone.mp3");
    playUpgradeFlash(building.pos);
    if (pose) setPose(building.pos, false);
    if (const BuildingRow* row = client_.rules().buildings.find(building.bid)) {
        Popup(client_.director(), client_.widgets())
            .expToast(static_cast<int>(gainAt(&BuildingRow::expAt, *row, building.lv)),
                      static_cast<int>(gainAt(&BuildingRow::powerAt, *row, building.lv)),
                      [this, layer = Handle<Node>(layer_)] {
                          // The toast may end after the layer is gone. The handle is tested first,
                          // so `this` is touched only while the layer lives.
                          if (layer && links_.expAndPowerEffect) links_.expAndPowerEffect();
                      });
    }
    // Waits as long as the flash lasts, because redrawing the castle sooner could cut it short.
    // The tile is read when the timer fires, so a castle that moved meanwhile is redrawn where it
    // now stands.
    layer_.after(REDRAW_SECONDS, [this] {
        const world::Tile tile = client_.stores().world().getCoordinate();
        layer_.updatePoint(tile.x, tile.y);
    });
}

void CastleAnswers::playUpgradeFlash(int pos) {
    Node* slot = slotPicture(pos);
    if (slot == nullptr) return;
    auto& flash = slot->addChild(makeUpgradeFlash(client_.engine()));
    flash.setPosition(UPGRADE_FLASH);
    // The timer runs on the flash itself, so the captured reference is still good when it fires.
    flash.after(REDRAW_SECONDS, [&flash] { flash.removeFromParent(); });
}

// Scale and position change together, because the upgrading pose has its own values for both.
// Nothing happens if the slot is not drawn or the place is unknown.
void CastleAnswers::setPose(int pos, bool upgrading) {
    Node* slot = slotPicture(pos);
    const auto place = castle::place(pos);
    if (slot == nullptr || !place) return;
    slot->setScale(upgrading ? castle::UPGRADING_SCALE : 1);
    slot->setPosition(upgrading ? castle::upgradingPose(*place) : castle::restingPose(*place));
}

} // namespace vz
