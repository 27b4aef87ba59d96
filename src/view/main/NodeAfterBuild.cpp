/*
 * Shows the time left on a building's job and does what its end calls for. attach clears the
 * picture's old countdown, picks the kind and has create build a node from the stored record. The
 * constructor reads the times and calls step once, then a timer calls it each second until finish,
 * which branches by kind. Upgrades also get a fence with a builder walking round it, on a timer of
 * its own.
 */
#include "view/main/NodeAfterBuild.h"

#include "app/Click.h"
#include "engine/action/Actions.h"
#include "engine/platform/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "protocol/CastleMessages.h"
#include "view/base/Client.h"
#include "view/effect/CastleFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vz {

namespace {

constexpr int FENCE_Z = 100;
constexpr double FENCE_SCALE = 0.65;
constexpr double WORKER_STEP_SECONDS = 2;
/// The bar stands this high over the building's foot, above the fence, whatever the building's stage; the icons
/// stand on the bar. The fence stands round the building's foot.
constexpr double BAR_HEIGHT = 160;
constexpr double MAIN_BAR_HEIGHT = 210;
constexpr Vec2 ICON_ON_BAR{100, 76};
constexpr Vec2 FENCE_AT{0, -24};

/// One leg of the builder's round: which way he faces, what he does, and where he starts, at the main building's
/// larger fence and at the others'.
struct WorkerStep {
    int dir;
    std::string_view status;
    Vec2 mainStart;
    Vec2 otherStart;
};
// A moving leg ends at the next leg's start, and the last leads back to the first. A leg that
// stays in place must therefore start where the next one does, or the builder jumps. Eight legs of
// 2 seconds make a round of 16.
constexpr std::array<WorkerStep, 8> ROUND{{
    {1, "work", {0, 100}, {0, 80}},
    {1, "move", {0, 100}, {0, 80}},
    {2, "move", {160, -10}, {100, -10}},
    {2, "work", {300, 100}, {200, 80}},
    {3, "move", {300, 100}, {200, 80}},
    {2, "stand", {160, -10}, {100, -10}},
    {4, "move", {160, -10}, {100, -10}},
    {1, "stand", {0, 100}, {0, 80}},
}};

} // namespace

// An upgrade is told by status alone and comes first, so a building with bid 3 that is being
// upgraded counts as upgrade, not train. A building neither upgrading nor working has no
// countdown.
std::optional<NodeAfterBuild::Kind> NodeAfterBuild::kindOf(const BuildingRecord& building) {
    if (building.status == BuildingProxy::UPGRADING) return Kind::upgrade;
    if (building.status != BuildingProxy::WORKING) return std::nullopt;
    if (building.bid >= 2 && building.bid <= 5) return Kind::train;
    if (building.bid == BuildingProxy::HOSPITAL) return Kind::heal;
    return Kind::work;
}

NodeAfterBuild* NodeAfterBuild::attach(Client& client, Node& picture, const BuildingRecord& building) {
    // Done before the kind is known, so calling attach for an idle building takes its countdown
    // away. The name is the one the constructor sets.
    if (Node* old = picture.find("countdown")) old->removeFromParent();
    const std::optional<Kind> kind = kindOf(building);
    if (!kind) return nullptr;
    auto made = create(client, building.pos, *kind);
    if (!made) return nullptr;
    // Every heal node that the map makes waits to report the end of the one heal.
    if (*kind == Kind::heal) client.stores().heal().healFinished = true;
    // The picture owns the node; the pointer returned is only for looking at it.
    return &picture.addChild(std::move(made));
}

// Takes the record from the store by position and gives null when none stands there.
std::unique_ptr<NodeAfterBuild> NodeAfterBuild::create(Client& client, int pos, Kind kind) {
    const BuildingRecord* building = client.stores().building().getBuildingByPos(pos);
    if (!building) return nullptr;
    return std::unique_ptr<NodeAfterBuild>(new NodeAfterBuild(client, *building, kind));
}

NodeAfterBuild::NodeAfterBuild(Client& client, const BuildingRecord& building, Kind kind)
    : client_(client), building_(building), kind_(kind),
      bar_(addChild(client.layouts().loadNode("layout/Node_UpCountDown"))),
      countdown_(bar_.widget<ProgressBar>("loading_countDown"), bar_.widget<TextBox>("txt_countDown")) {
    setName("countdown");
    setTag(building.pos);
    bar_.setPosition({0, building.bid == BuildingProxy::MAIN_BUILDING ? MAIN_BAR_HEIGHT : BAR_HEIGHT});
    scheduleUpdate();
    const JobTime time = client.stores().building().getTimeInfo(building_);
    left_ = time.left;
    total_ = time.total;
    // The first step fills in the bar at once instead of a second later. A job already over
    // finishes here, and then no timer is started.
    step();
    if (!finished_) ticking_ = every(1, [this] { step(); });
}

void NodeAfterBuild::onEnter() {
    Node::onEnter();
    // The first entry follows the constructor, which has just read the time. On later entries the
    // time left is worked out again from the server's clock, and a job that ended meanwhile
    // finishes in this step.
    if (entered_ && !finished_) {
        left_ = std::max<std::int64_t>(0, building_.end_time - client_.stores().system().getServerTime());
        step();
    }
    entered_ = true;
}

void NodeAfterBuild::update(double) {
    // The building's picture may still be loading: the node keeps to its foot until it has its size.
    const Node* picture = parent();
    if (!picture) return;
    const Size size = picture->contentSize();
    // A picture 200 wide puts the node at x 100. While the width is still 0 the node waits at 0
    // and update keeps running.
    setPosition({size.width / 2, 0});
    if (size.width > 0) unscheduleUpdate();
}

// Shows the time, then counts down. With 3 seconds left, the calls show 3, 2 and 1, and the fourth
// finishes, 3 seconds after the first.
void NodeAfterBuild::step() {
    if (finished_) return;
    if (left_ <= 0) {
        finish();
    } else {
        if (kind_ == Kind::upgrade) {
            // The pointers freeIcon_ and fence_ make sure that the icon and the fence are added
            // once, though this runs every second.
            if (left_ < FREE_BELOW && !freeIcon_) showFreeIcon();
            if (!fence_) addUpgradeEffect();
            bar_.setScale(UPGRADE_SCALE);
        }
        countdown_.show(left_, total_);
    }
    --left_;
}

void NodeAfterBuild::finish() {
    // Set first, so that any later step returns at once and the end is handled a single time.
    finished_ = true;
    // There is no timer yet when the job ends within the constructor.
    if (ticking_) stop(*ticking_);
    switch (kind_) {
    // Trained troops wait for the player's tap, while upgrade and heal report their end by
    // themselves.
    case Kind::train: showCollectIcon(); break;
    case Kind::upgrade: sendUpgradeMessage(); break;
    case Kind::heal: sendHealCompleteMessage(); break;
    case Kind::work: break;
    }
}

void NodeAfterBuild::sendUpgradeMessage() {
    client_.request().send(CompleteUpgrade{building_.pos});
}

void NodeAfterBuild::sendHealCompleteMessage() {
    HealProxy& heal = client_.stores().heal();
    // The flag is shared through the store: the first heal node to finish lowers it and sends, and
    // the others find it down, so several hospitals send one CompleteHeal.
    if (!heal.healFinished) return;
    heal.healFinished = false;
    client_.request().send(CompleteHeal{});
}

void NodeAfterBuild::showCollectIcon() {
    // The parts are hidden one by one because the icon is a child of bar_ and would vanish with
    // it.
    for (const char* part : {"loading_bg", "loading_countDown", "txt_countDown"})
        bar_.widget<Node>(part).setVisible(false);
    auto& icon = bar_.addChild(std::make_unique<Sprite>(
        client_.engine().textures().picture(fmt::format("city/traintroop_{}.png", building_.bid))));
    icon.setName("collectIcon");
    icon.setAnchor({0.5, 0.5});
    icon.setPosition(ICON_ON_BAR);
    addClickListener1(
        icon,
        [this, &icon] {
            client_.request().send(GainTroops{building_.pos});
            client_.engine().audio().playEffect("sound/effect_collectArmy.mp3");
            // Removal comes last, as icon must not be used after it; it also leaves nothing to tap
            // a second time.
            icon.removeFromParent();
        },
        client_.engine().audio());
}

void NodeAfterBuild::showFreeIcon() {
    auto& icon = bar_.addChild(std::make_unique<Sprite>(client_.engine().textures().picture("city/free_icon.png")));
    icon.setName("freeIcon");
    icon.setScale(UPGRADE_SCALE);
    icon.setAnchor({0.5, 0.5});
    icon.setPosition(ICON_ON_BAR);
    // Sends the same message as the end of the countdown, but while time is still left.
    addClickListener1(
        icon, [this] { sendUpgradeMessage(); }, client_.engine().audio());
    freeIcon_ = &icon;
}

void NodeAfterBuild::addUpgradeEffect() {
    const bool main = building_.bid == BuildingProxy::MAIN_BUILDING;
    auto& fence = addChild(
        std::make_unique<Sprite>(client_.engine().textures().picture(main ? "world/build_2.png" : "world/build_1.png")),
        FENCE_Z);
    fence.setName("fence");
    fence.setScale(FENCE_SCALE);
    fence.setAnchor({0.5, 0});
    fence.setPosition(FENCE_AT);
    fence_ = &fence;
    // The first builder appears 2 seconds after the fence.
    every(WORKER_STEP_SECONDS, [this] { nextWorker(); });
}

void NodeAfterBuild::nextWorker() {
    const bool main = building_.bid == BuildingProxy::MAIN_BUILDING;
    const WorkerStep& now = ROUND[static_cast<std::size_t>(workerStep_)];
    const WorkerStep& next = ROUND[static_cast<std::size_t>((workerStep_ + 1) % ROUND.size())];
    // Each leg has a new figure that removes itself after 2 seconds, the timer's own period, so
    // they follow one another. As a child of the fence it shares its scale: a walk of 160 covers
    // 104 on the building.
    auto& worker = fence_->addChild(makeWorker(client_.engine(), now.dir, now.status));
    worker.setPosition(main ? now.mainStart : now.otherStart);
    if (now.status == "move") {
        worker.run(sequence(moveTo(WORKER_STEP_SECONDS, main ? next.mainStart : next.otherStart), removeSelf()));
    } else {
        worker.run(sequence(delay(WORKER_STEP_SECONDS), removeSelf()));
    }
    workerStep_ = (workerStep_ + 1) % static_cast<int>(ROUND.size());
}

} // namespace vz
