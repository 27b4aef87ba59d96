/*
 * Builds the map screen and ties its parts together with callbacks. A scroll view holds the map
 * node, a camera moves that view and asks for objects, and the heads-up display, march list and
 * reward flights lie over the map. Objects sent by the server go into the world store first, and
 * the map is redrawn after that. The order inside the constructor matters, because several
 * callbacks use members that are set only further down. The later methods mostly pass their calls
 * on to the map, the camera or the rewards.
 */
#include "view/world/SceneWorld.h"

#include "app/Click.h"
#include "app/Received.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "protocol/CastleMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/ProfileMessages.h"
#include "protocol/WorldMessages.h"
#include "view/alert/AlertNormal.h"
#include "view/base/Client.h"
#include "view/base/Layer.h"
#include "view/head/SceneUserInfo.h"
#include "view/world/AmbientSounds.h"
#include "view/world/Hud.h"
#include "view/world/Indicator.h"
#include "view/world/MapFleets.h"
#include "view/world/MarchLayer.h"
#include "view/world/MarchTip.h"
#include "view/world/MarchTipLayer.h"
#include "view/world/ObjectLayer.h"
#include "view/world/RewardEffects.h"
#include "view/world/World.h"

namespace vz {
namespace {

// The march list is added at the map's level too, so both lie under the display, while the
// indicator stays above it.
constexpr int Z_MAP = 0;
/// How far below the window's top the march list begins, clear of the header.
constexpr double MARCH_LIST_DROP = 230;
constexpr int Z_HUD = 2;
constexpr int Z_INDICATOR = 3;

} // namespace

// Members are built in the order the header declares them: view_ and world_ must stay ahead of
// camera_, and camera_ and indicator_ ahead of mapAnswers_, because each is handed on here.
SceneWorld::SceneWorld(Client& client)
    : SceneBase(client.platform()), client_(client), view_(addChild(std::make_unique<ScrollView>(), Z_MAP)),
      world_(view_.container().add<World>(client.engine().textures(), client.director().designSize(),
                                          client.stores().world().getCoordinate())),
      camera_(view_, world_,
              {.moved =
                   [this](world::Tile tile) {
                       // The constructor places the camera before it makes hud_, so a move
                       // reported at that moment has no display to go to.
                       if (hud_) hud_->showTile(tile);
                   },
               .fetch =
                   [this](world::Tile tile) {
                       client_.request().send(GetWorldObjects{tile.x, tile.y});
                   }}),
      indicator_(
          addChild(std::make_unique<Indicator>(client.engine().textures(), client.engine().fonts(),
                                               client.director().designSize(), client.stores().world().getCoordinate()),
                   Z_INDICATOR)),
      cageAnswers_(client, *this, world_), mapAnswers_(client, *this, world_, camera_, indicator_),
      placements_(client, *this) {
    client.setMap(this);
    client.engine().audio().playMusic("sound/music_world.mp3");
    AmbientSounds::start(*this, client.engine());

    const Size window = client.director().designSize();
    setContentSize(window);
    view_.setContentSize(window);
    view_.setDirection(Direction::both);
    view_.setBounce(false);
    view_.setInnerSize(world_.contentSize());
    view_.setZoomLimits(world::MIN_SCALE, world::MAX_SCALE);
    view_.setZoom(world::DEFAULT_SCALE);

    world_.setScene(*this);
    auto objects = std::make_unique<ObjectLayer>(client);
    // The effect callback here and the harvest callback below end in rewards_, which is still null
    // at this point, so neither may fire before the constructor has made it.
    objects->setSceneLinks(
        {.updateWorld = [this] { updateWorld(); }, .expAndPowerEffect = [this] { addExpAndPowerEffect(); }});
    objects->setCollected([this](std::string_view kind, Vec2 from) { collectResource(kind, from.x, from.y); });
    world_.addObjectLayer(std::move(objects));
    world_.addMarchLayer(std::make_unique<MarchLayer>(client))
        .setLinks({.closeTileMenu = [this] { world_.removeTip(); },
                   .follow = [this](Vec2 screen) { camera_.jumpToCenter(screen); },
                   .updatePoint = [this](int x, int y) { world_.updatePoint(x, y); }});
    world_.setOccupied([&world = client.stores().world()](int x, int y) { return world.getObject(x, y) != nullptr; });

    const world::Tile home = client.stores().world().getCoordinate();
    camera_.jumpTo(home.x, home.y);
    auto& hudLayout = addChild(client.layouts().loadScene("layout/Scene_World"), Z_HUD);
    hud_ = std::make_unique<Hud>(client, hudLayout, questHooks());
    rewards_ = std::make_unique<RewardEffects>(client, *this, hudLayout);
    camera_.setIndicator(&indicator_);
    // The click reads the castle's tile anew instead of using `home`, which would be out of date
    // once the castle has been relocated.
    addClickListener1(
        indicator_,
        [this] {
            const world::Tile castle = client_.stores().world().getCoordinate();
            camera_.jumpTo(castle.x, castle.y);
        },
        client.engine().audio());

    client.stores().world().init();
    // Registered before the requests further down are sent, so that the first answer already finds
    // its listener.
    keep(listenTo<GetWorldObjects>(
        client.events(),
        [this](const GetWorldObjects::Answer& answer) {
            client_.stores().world().addObjects(answer.x, answer.y, answer.range, answer.objects);
            // Counterpart of askAgainIfMissed() in onEnter: here the camera learns that an answer
            // did get through.
            camera_.heard();
            world_.updateObject();
        },
        this));
    // The ring menu asks for another lord's profile; the answer opens it.
    keep(listenTo<GetUserInfo>(
        client.events(),
        [this](const GetUserInfo::Answer& lord) {
            client_.director().push(std::make_unique<SceneUserInfo>(client_, lord));
        },
        this));
    camera_.checkUpdate(home.x, home.y);
    client.request().send(GetAllMarches{});
    client.request().send(GetUnreadMail{});
    // The hospitals' wounded are asked for once a run; a later world scene keeps what the first one heard.
    if (!client.stores().heal().isRequest) client.request().send(GetWounded{});
    client.request().send(GetSavedPoints{});
    client.request().send(GetTasks{});
    client.request().send(GetWorldLastChat{});

    marchTips_ = &addChild(std::make_unique<MarchTipLayer>(*this), Z_MAP);
    // Points count upwards from the window's bottom: in a window 1136 high the list starts at 1136
    // - 230 = 906.
    marchTips_->setPosition({5, window.height - MARCH_LIST_DROP});
    // A part of the tile menu must lie below both the display's head and the march list, so the
    // lower of the two limits counts. Both callbacks use hud_ and marchTips_ without a null check,
    // so they are set only now that both exist.
    world_.setHudEdges({.foot = [this](const Rect& box) { return hud_->footUnder(box); },
                        .head = [this](const Rect& box) { return std::min(hud_->headOver(box), marchListOver(box)); }});
    fleets_ = std::make_unique<MapFleets>(client, world_, *marchTips_);
}

void SceneWorld::addTroopTip(const std::string& id) {
    world_.addTroopTip(id);
}

// The display receives these hooks before rewards_ is made. The hook therefore goes through the
// method, which looks up rewards_ when a reward is credited.
QuestHint::Hooks SceneWorld::questHooks() {
    return {.rewarded = [this](QuestClaim claim) { addMissionRewardEffect(claim); }};
}

SceneWorld::~SceneWorld() {
    // A fresh login makes the next world scene before this one is freed.
    if (client_.map() == this) client_.setMap(nullptr);
}

void SceneWorld::addMissionRewardEffect(QuestClaim claim) {
    rewards_->addMissionRewardEffect(claim);
}

void SceneWorld::addExpAndPowerEffect() {
    rewards_->addExpAndPowerEffect();
}

// Starts from the window's full height, meaning no limit, and lowers it to the bottom edge of each
// visible row that shares some width with the box. With two such rows whose bottoms are at 850 and
// 800 the answer is 800; a box wholly beside the rows gets the full height. The box's own height
// plays no part.
double SceneWorld::marchListOver(const Rect& box) const {
    double head = client_.director().designSize().height;
    const auto cover = [&](const Node& row) {
        const Rect covered = row.worldBox();
        // Strict comparisons: a row that merely touches the box's side does not limit it.
        if (row.isVisible() && covered.x < box.right() && box.x < covered.right()) head = std::min(head, covered.y);
    };
    cover(marchTips_->merchantTip());
    for (const MarchTip* row : marchTips_->marchTips()) cover(*row);
    return head;
}

void SceneWorld::collectResource(std::string_view kind, double sx, double sy) {
    rewards_->collectResource(kind, {sx, sy});
}

void SceneWorld::updateWorld() {
    world_.updateObject();
}

void SceneWorld::updatePoint(int x, int y) {
    world_.updatePoint(x, y);
}

// The camera moves first, because a tile menu measures its place on the window while it is being
// built.
void SceneWorld::jumpAndTouch(int x, int y) {
    camera_.jumpTo(x, y);
    world_.touchTile(x, y);
}

void SceneWorld::onEnter() {
    hud_->refresh();
    // An answer that came while another screen covered the map was not heard: the sea would stay empty.
    camera_.askAgainIfMissed();
}

// The game quits only from the alert's callback; the key by itself just raises the question.
void SceneWorld::onKeyBack() {
    Layer::addSelf(client_.director(), AlertNormal::create(client_.screens(), "", client_.texts()[Text::leaveGame],
                                                           [this] { client_.engine().quit(); }));
}

} // namespace vz
