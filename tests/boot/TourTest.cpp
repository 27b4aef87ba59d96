/*
 * Opens the game's screens, popups and sheets one after another over the veteran's data, and
 * checks that their text fits, their enabled buttons lie inside the window and they go away when
 * closed. The list of stops is built once, while the map is showing; the test then takes them in
 * order: open, settle, inspect the node tree, perhaps take a picture, close. They share one
 * client, so a stop needs the one before it to have left the world scene running: several cast the
 * running scene to SceneWorld or lay their node over it.
 */
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBox.h"
#include "support/ClientStage.h"
#include "view/alert/AlertGold.h"
#include "view/alert/AlertNormal.h"
#include "view/alliance/PopupChangeUnionFlag.h"
#include "view/alliance/PopupCreateUnion.h"
#include "view/alliance/SceneJoinUnion.h"
#include "view/alliance/SceneUnion.h"
#include "view/alliance/SceneUnionInfo.h"
#include "view/alliance/SceneUnionInvite.h"
#include "view/alliance/SceneUnionManager.h"
#include "view/alliance/SceneUnionMember.h"
#include "view/base/Layer.h"
#include "view/building/LayerMoreInfo.h"
#include "view/building/NodeDetail.h"
#include "view/building/NodeTrain.h"
#include "view/building/NodeTransform.h"
#include "view/building/NodeUpgrade.h"
#include "view/building/PopupBuildingList.h"
#include "view/building/PopupPutBuild.h"
#include "view/building/SceneHeal.h"
#include "view/cage/PopupCageDetail.h"
#include "view/cage/PopupFishList.h"
#include "view/chart/PopupChangeCollection.h"
#include "view/chart/PopupCollection.h"
#include "view/chart/PopupCoordinate.h"
#include "view/chart/SceneCollection.h"
#include "view/chart/SceneThumbnail.h"
#include "view/chat/PopupHorn.h"
#include "view/chat/SceneChat.h"
#include "view/effect/PopupLevelUp.h"
#include "view/goods/PopupBuyItem.h"
#include "view/goods/PopupUseItem.h"
#include "view/goods/SceneGoods.h"
#include "view/goods/SceneResource.h"
#include "view/goods/SceneStore.h"
#include "view/head/PopupChangeFlag.h"
#include "view/head/PopupChangeHead.h"
#include "view/head/PopupRename.h"
#include "view/head/SceneHead.h"
#include "view/head/SceneRank.h"
#include "view/head/SceneRankDetail.h"
#include "view/head/SceneUserInfo.h"
#include "view/island/PopupOnFire.h"
#include "view/island/SceneCityBuff.h"
#include "view/island/SceneCityBuffItem.h"
#include "view/mail/SceneEmailAlliance.h"
#include "view/mail/SceneEmailChat.h"
#include "view/mail/SceneEmailFightMonster.h"
#include "view/mail/SceneEmailFish.h"
#include "view/mail/SceneEmailGather.h"
#include "view/mail/SceneEmailSystem.h"
#include "view/mail/SceneEmailWar.h"
#include "view/mail/SceneMail.h"
#include "view/mail/SceneMailSecond.h"
#include "view/main/PopupSpeedUpByGold.h"
#include "view/main/PopupSpeedUpByGoods.h"
#include "view/main/SceneTroopDetails.h"
#include "view/march/PopupDrift.h"
#include "view/march/PopupMonster.h"
#include "view/march/PopupResourceInfo.h"
#include "view/march/PopupScout.h"
#include "view/march/PopupTroopInfo.h"
#include "view/march/SceneMarch.h"
#include "view/march/SceneQuicken.h"
#include "view/mission/SceneMission.h"
#include "view/mission/SceneMissionDetail.h"
#include "view/parts/PopupLackResource.h"
#include "view/port/PopupBuyGoods.h"
#include "view/port/PopupMerchant.h"
#include "view/port/PopupSellGoods.h"
#include "view/port/PopupSellResult.h"
#include "view/port/ScenePort.h"
#include "view/setting/SceneAccount.h"
#include "view/setting/SceneBindAccount.h"
#include "view/setting/SceneSetting.h"
#include "view/setting/SceneSwitchAccount.h"
#include "view/world/SceneWorld.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

namespace vz::test {
namespace {

/// One screen, popup or sheet of the game as the tour opens it: what it opened, or null when the veteran's data has
/// no place for it. The map itself stays open.
struct Stop {
    std::string name;
    // Runs when the stop's turn comes, not when the list is built, so it reads the stores as they
    // are then. The node it returns is watched until it is destroyed, so it has to be one that
    // goes away on closing; the world scene is the exception.
    std::function<Node*(Client&)> open;
    /// How a player leaves it, when not by the back key.
    std::function<void(Client&, Pilot&)> close;
};

/// A sheet of a castle building goes on the world scene, over the map's layers.
Node* sheet(Client& client, std::unique_ptr<Node> made) {
    // The scene takes ownership, and the plain pointer is for watching. A factory that made
    // nothing gives null, which makes the tour skip the stop.
    return made ? &client.director().runningScene()->addChild(std::move(made), 3) : nullptr;
}

/// For a screen that does not hear the back key.
void leaveByTheBackButton(Client&, Pilot& pilot) {
    EXPECT_TRUE(pilot.tap("node_header/btn_back"));
}

// Makes a stop's opener for a screen that is built from the client and some fixed arguments.
template <class Screen, class... Arguments>
std::function<Node*(Client&)> pushed(Arguments... arguments) {
    // The arguments are captured by value because the opener runs long after this call has
    // returned. They are passed on as they are, not moved, so the opener could run again.
    return [=](Client& client) { return &client.director().push(std::make_unique<Screen>(client, arguments...)); };
}

// Works only while the world scene is running: a cast to a reference throws std::bad_cast on any
// other scene.
World& mapOf(Client& client) {
    return dynamic_cast<SceneWorld&>(*client.director().runningScene()).world();
}

/// The ring menu of the own castle and of the first object of each kind round it; a tap elsewhere closes it.
void addRings(Client& client, std::vector<Stop>& all) {
    // The objects are looked up now, while the list is built, so the world store must already hold
    // the castle's surroundings.
    const world::Tile home = client.stores().world().getCoordinate();
    std::set<int> kinds;
    // A square of 31 by 31 tiles, 961 in all, with the castle's own tile at its middle. The scan
    // goes row by row from the corner at -15, -15, so the first object of a kind is the first in
    // that order, not the nearest.
    for (int dy = -15; dy <= 15; ++dy) {
        for (int dx = -15; dx <= 15; ++dx) {
            const WorldObject* object = client.stores().world().getObject(home.x + dx, home.y + dy, true);
            // insert reports false for an oid that is already in the set, which leaves one ring
            // for each kind.
            if (!object || !kinds.insert(object->oid).second) continue;
            // A monster and a drift open sheets of their own instead, which have stops of their own.
            if (object->oid == world::OBJECT_MONSTER_1 || object->oid == world::OBJECT_DRIFT_1) continue;
            // The object's own coordinates are used and not those of the scan. They are copied,
            // because the pointer into the store may no longer hold when the stop opens.
            const world::Tile tile{object->x, object->y};
            all.push_back({"ring " + std::to_string(object->oid),
                           [tile](Client& on) -> Node* {
                               // The touch opens the ring as a player's would and the tip is then
                               // fetched from the map. If the touch brought up no tip, a null here
                               // skips the stop.
                               dynamic_cast<SceneWorld&>(*on.director().runningScene()).jumpAndTouch(tile.x, tile.y);
                               return mapOf(on).tip();
                           },
                           [](Client& on, Pilot&) { mapOf(on).removeTip(); }});
        }
    }
}

// This overload puts up a popup that is already made, and null passes through as a stop to skip.
// The other popup takes its class as an explicit template argument and returns an opener; the two
// never compete, since that class cannot be deduced from a call.
template <class T>
Node* popup(Client& client, std::unique_ptr<T> made) {
    return made ? Layer::addSelf(client.director(), std::move(made)) : nullptr;
}

/// The fleet's screens and the sheets of what lies at sea, round the veteran's castle.
std::vector<Stop> fleetStops() {
    // The helpers below are captured by value in the openers, which outlive this function.
    const auto near = [](Client& client, int dx) {
        const world::Tile castle = client.stores().world().getCoordinate();
        return world::Tile{castle.x + dx, castle.y};
    };
    // A voyage under way: it began 30 before the server's present time and ends 3600 after it,
    // 3630 in all. It is worked out when the stop opens, so that it has not run out by the time
    // the tour gets there.
    const auto voyage = [near](Client& client) {
        const std::int64_t now = client.stores().system().getServerTime();
        const world::Tile to = near(client, 6);
        return MarchRecord{.id = 1,
                           .type = world::MARCH_TYPE_CAMP,
                           .action = world::MARCH_ACTION_GO,
                           .to_x = to.x,
                           .to_y = to.y,
                           .begin_time = now - 30,
                           .end_time = now + 3600};
    };
    // An invented object five tiles from the castle that carries the player's own uid. It is
    // handed straight to the popups and never put into the world store.
    const auto isle = [near](Client& client) {
        const world::Tile at = near(client, 5);
        return WorldObject{.oid = world::OBJECT_METAL,
                           .x = at.x,
                           .y = at.y,
                           .uid = client.stores().user().getUid().value_or(0),
                           .lv = 4,
                           .value = 40000};
    };
    return {
        {"march",
         [near](Client& client) {
             const world::Tile to = near(client, 6);
             return &client.director().push(SceneMarch::create(client, world::MARCH_TYPE_CAMP, to.x, to.y));
         }},
        {"quicken",
         [voyage](Client& client) { return &client.director().push(SceneQuicken::create(client, voyage(client))); }},
        {"recall",
         [voyage](Client& client) {
             // The same voyage as in the stop before, shown through the other factory, the one for
             // calling a fleet back.
             return &client.director().push(SceneQuicken::createRecall(client, voyage(client)));
         }},
        {"troops",
         [](Client& client) {
             return popup(client, PopupTroopInfo::create(client, {client.stores().arms().getCityArmy()}));
         }},
        {"monster",
         [](Client& client) {
             return popup(client, PopupMonster::create(client, {.oid = world::OBJECT_MONSTER_1, .lv = 1}));
         }},
        {"scout", [isle](Client& client) { return popup(client, PopupScout::create(client, isle(client))); }},
        {"isle", [isle](Client& client) { return popup(client, PopupResourceInfo::create(client, isle(client))); }},
        {"gathering",
         [isle](Client& client) {
             // With a start time and a further number, the popup for the same isle is made for a
             // gathering that began 60 before now.
             const std::int64_t now = client.stores().system().getServerTime();
             return popup(client, PopupResourceInfo::create(client, isle(client), now - 60, 5));
         }},
        {"drift", [](Client& client) { return popup(client, PopupDrift::create({.oid = world::OBJECT_DRIFT_1})); }},
    };
}

// The counterpart of pushed for popups: the class is named by the caller and the arguments are
// copied into the opener, as in popup<PopupMerchant>().
template <class Popup, class... Arguments>
std::function<Node*(Client&)> popup(Arguments... arguments) {
    return [=](Client& client) {
        return Layer::addSelf(client.director(), std::make_unique<Popup>(client, arguments...));
    };
}

/// A ranking as long as the server sends, with a long name and the largest power.
Ranking longRanking() {
    // A rank of 100 is the last place in the list of 100 rows made below.
    Ranking ranking{.my_rank = 100};
    // The portraits go round in fours: row 0 gets head 1, row 3 gets head 4 and row 4 gets head 1
    // again.
    for (int row = 0; row < 100; ++row) {
        ranking.rank_list.push_back(
            {.nick = "Wwwwwwwwwwwwwww", .lv = 50, .power = 9'999'999'999, .aid = 0, .head = 1 + row % 4});
    }
    return ranking;
}

/// A mail's own screen, on a mail that its folder holds.
template <class Screen>
std::function<Node*(Client&)> mailShown(MailRecord mail) {
    return [mail](Client& client) {
        // The mail goes into the store before its screen is made, filed under its own type, so
        // that the screen can find it there. The screen is given the mail as well.
        client.stores().mail().addMail(mail.type, mail);
        return &client.director().push(std::make_unique<Screen>(client, mail));
    };
}

// A system mail with two lines of text and three rewards, one of gold and two of items, so that
// the screen has both kinds to lay out. The ids of the made mails run from 9001 to 9004 and so do
// not clash with each other.
MailRecord letter() {
    return {.id = 9001,
            .type = 4,
            .sub_type = 400,
            .title = {.text = "Storm warning for the western isles"},
            .read_status = 1,
            .reward_status = 1,
            .mail =
                MailDetail{.content = {.text = "Harbours close at dusk.\nFleets at sea should make for port."},
                           .reward = {{.gold = true, .num = 500}, {.gid = 2001, .num = 3}, {.gid = 2026, .num = 1}}}};
}

// A report with both sides filled in. Long and short names, and numbers from one digit to nine,
// put the widest and the narrowest content into the same columns.
MailRecord battle() {
    const ReportLord attacker{.head = 2, .nick = "Corsair Vell of the Outer Reefs", .x = 12, .y = 1188};
    const ReportLord defencer{.head = 3, .nick = "Ida Longstroke", .lv = 30, .x = 1190, .y = 7};
    // The same two rows serve for attacker and defencer, so both halves of the report have the
    // same lengths to fit.
    const std::vector<BattleArmyEntry> army{{.aid = 8001, .kill = 123456, .lost = 98765, .wound = 4321, .rest = 99999},
                                            {.aid = 8011, .kill = 1, .lost = 2, .wound = 3, .rest = 4}};
    return {.id = 9002,
            .type = 3,
            .sub_type = 307,
            .read_status = 1,
            .mail = MailDetail{
                .content = {.attacker = attacker,
                            .defencer = defencer,
                            .resource = ResourceAmounts{.food = 123456789, .stone = 1, .metal = 22, .oil = 333}},
                .army_attacker = army,
                .army_defencer = army}};
}

/// The layer that the running scene took last: the overlay that a flow of the map opened.
Node* topLayer(Client& client) {
    // Takes whatever child stands last, so it has to be called right after the flow that adds the
    // overlay, before anything else joins the scene.
    const auto children = client.director().runningScene()->children();
    return children.empty() ? nullptr : children.back().get();
}

/// The veteran's first own cage at sea.
std::optional<WorldObject> ownCage(Client& client) {
    // The object is returned as a copy, so a popup made from it does not depend on the store
    // keeping its entry. Without a cage the stops that ask for one are skipped.
    const auto& cages = client.stores().world().getCages();
    if (cages.empty()) return std::nullopt;
    return cages.begin()->second;
}

// An invitation into the alliance that the player already belongs to. The lord who invites and the
// summary carry the same aid, and the names are made of wide letters to try the width of the
// boxes.
MailRecord invitation(Client& client) {
    const std::int64_t aid = client.stores().user().getAllianceId();
    return {.id = 9003,
            .type = 2,
            .sub_type = 201,
            .title = {.text = "Join us"},
            .read_status = 1,
            .mail = MailDetail{.content = {.lord = {.aid = aid, .nick = "Wwwwwwwwwwwwwww"}}},
            .alliance = AllianceSummary{.aid = aid,
                                        .name = "Wwwwwwwwwwwwwww",
                                        .shortName = "WWW",
                                        .leader_nick = "Wwwwwwwwwwwwwww",
                                        .member_num = 50,
                                        .power = 9'999'999'999,
                                        .flag = 1}};
}

// A letter from one person to another, of type 1, where the system's letter above has type 4.
MailRecord personalLetter() {
    return {.id = 9004,
            .type = 1,
            .sub_type = 100,
            .title = {.text = "A word from the harbour master"},
            .read_status = 1,
            .mail = MailDetail{.content = {.text = "Your fleet is welcome in our waters.\nMind the reefs."}}};
}

/// The first port of the sea, with a ware it sells.
std::vector<Stop> portStops() {
    // The row is returned by value and looked up when a stop opens. The rules must hold at least
    // one port, since begin is dereferenced without a test.
    const auto port = [](Client& client) { return client.rules().ports.rows().begin()->second; };
    return {
        {"port",
         [port](Client& client) -> Node* {
             // The screen is made from the port's coordinates, and its factory may give null,
             // which must not reach push.
             const PortRow row = port(client);
             std::unique_ptr<ScenePort> screen = ScenePort::create(client, row.x, row.y);
             return screen ? &client.director().push(std::move(screen)) : nullptr;
         }},
        {"merchant", popup<PopupMerchant>()},
        {"buy wares",
         [port](Client& client) -> Node* {
             const PortRow row = port(client);
             return Layer::addSelf(client.director(),
                                   std::make_unique<PopupBuyGoods>(client, row.x, row.y, WarePrice{1, 999'999}));
         }},
        {"sell wares",
         [port](Client& client) -> Node* {
             const PortRow row = port(client);
             return Layer::addSelf(client.director(), std::make_unique<PopupSellGoods>(
                                                          client, row.x, row.y, CargoEntry{3, 120, 90}, 999'999));
         }},
        {"sale",
         [](Client& client) -> Node* {
             return Layer::addSelf(client.director(), std::make_unique<PopupSellResult>(
                                                          client, SellWares::Answer{999'999'999, 99'999'999, 3, 0}));
         }},
    };
}

/// The alliance's screens, of the one that the veteran leads.
std::vector<Stop> allianceStops() {
    // None of these needs an argument worked out beforehand except the information page and the
    // invitation, whose data depend on the client's own alliance and are therefore made inside the
    // openers.
    return {
        {"alliance join", pushed<SceneJoinUnion>()},
        {"alliance found", popup<PopupCreateUnion>()},
        {"alliance info",
         [](Client& client) -> Node* {
             return &client.director().push(std::make_unique<SceneUnionInfo>(client, *invitation(client).alliance));
         }},
        {"alliance home", pushed<SceneUnion>()},
        {"alliance members", pushed<SceneUnionMember>()},
        {"alliance invite", pushed<SceneUnionInvite>()},
        {"alliance settings", pushed<SceneUnionManager>()},
        {"alliance flag", popup<PopupChangeUnionFlag>()},
        {"mail invitation", [](Client& client) { return mailShown<SceneEmailAlliance>(invitation(client))(client); }},
    };
}

/// What lies at sea round the veteran's castle: his cage, its placing and its fish, the move of the castle and its
/// fire.
std::vector<Stop> seaStops() {
    return {
        {"cage",
         [](Client& client) -> Node* {
             // The cage is asked for when the stop opens; an empty answer becomes null and the
             // tour goes on with the next stop.
             const std::optional<WorldObject> cage = ownCage(client);
             return cage ? Layer::addSelf(client.director(), std::make_unique<PopupCageDetail>(client, *cage))
                         : nullptr;
         }},
        {"fish",
         [](Client& client) -> Node* {
             const std::optional<WorldObject> cage = ownCage(client);
             return cage ? Layer::addSelf(client.director(), std::make_unique<PopupFishList>(client, cage->x, cage->y))
                         : nullptr;
         }},
        {"place cage",
         [](Client& client) -> Node* {
             const world::Tile home = client.stores().world().getCoordinate();
             // The map's own flow is started, six tiles off the castle each way, as it returns no
             // node to watch. The overlay it has put up is then picked out of the scene as its
             // last child.
             dynamic_cast<SceneWorld&>(*client.director().runningScene()).layout(home.x + 6, home.y + 6);
             return topLayer(client);
         }},
        {"relocate",
         [](Client& client) -> Node* {
             const world::Tile home = client.stores().world().getCoordinate();
             // The same way in as for the cage, but 20 tiles off each way.
             dynamic_cast<SceneWorld&>(*client.director().runningScene()).teleport(home.x + 20, home.y + 20);
             return topLayer(client);
         }},
        {"on fire", popup<PopupOnFire>()},
        {"horn",
         [](Client& client) -> Node* {
             // The banner is started through the horn queue and found again by its name, as push
             // is not used for a node here. Sixty wide letters make a long line to run across.
             PopupHorn::push(client.stores().chat().hornQueue(), client.layouts(), client.director(),
                             {.nick = "Wwwwwwwwwwwwwww", .content = std::string(60, 'W')});
             return client.director().runningScene()->find(PopupHorn::NAME);
         },
         // A line runs across once and takes its banner away.
         [](Client&, Pilot& pilot) { pilot.wait(60); }},
    };
}

// Puts the whole list together. The client given here is needed for the rings alone, at the end;
// the openers are handed theirs when they run.
std::vector<Stop> stops(Client& client) {
    // The map comes first, so it is inspected before any stop has laid something over it.
    std::vector<Stop> all{
        {"world", [](Client& client) { return client.director().runningScene(); }},
        {"chat world", pushed<SceneChat>(ChatRoom::world)},
        {"chat alliance", pushed<SceneChat>(ChatRoom::alliance)},
        {"resources food", pushed<SceneResource>(SceneResource::food)},
        {"resources oil", pushed<SceneResource>(SceneResource::oil)},
        {"army", pushed<SceneTroopDetails>()},
        {"bag", pushed<SceneGoods>()},
        {"island buffs", pushed<SceneCityBuff>()},
        {"buff items gathering", pushed<SceneCityBuffItem>(7)},
        {"buff items shield", pushed<SceneCityBuffItem>(1)},
        {"use item",
         [](Client& client) -> Node* {
             return Layer::addSelf(client.director(), PopupUseItem::create(client, 2029, 12, {}));
         }},
        {"buy item",
         [](Client& client) -> Node* {
             // Without a shop row for this item there is nothing to buy, and the stop is skipped.
             const ShopRow* row = client.rules().shop.find(2029);
             return row ? Layer::addSelf(client.director(), std::make_unique<PopupBuyItem>(client, *row)) : nullptr;
         }},
        {"quests", pushed<SceneMission>()},
        {"quest detail", pushed<SceneMissionDetail>(taskController::main, 0, nullptr)},
        {"profile", pushed<SceneHead>()},
        {"rename", popup<PopupRename>()},
        {"portrait", popup<PopupChangeHead>()},
        {"nation", popup<PopupChangeFlag>()},
        {"lord info", pushed<SceneUserInfo>(GetUserInfo::Answer{"Wwwwwwwwwwwwwww", 50, 9'999'999'999, 2, 42})},
        {"rankings", pushed<SceneRank>()},
        {"ranking lords", pushed<SceneRankDetail>(longRanking(), SceneRankDetail::lordPower)},
        {"ranking alliances", pushed<SceneRankDetail>(Ranking{}, SceneRankDetail::alliancePower)},
        {"settings", pushed<SceneSetting>()},
        {"account", pushed<SceneAccount>()},
        {"link account", pushed<SceneBindAccount>()},
        {"switch account", pushed<SceneSwitchAccount>()},
        {"mailbox", pushed<SceneMail>()},
        {"mail reports", pushed<SceneMailSecond>(3)},
        {"mail letter", mailShown<SceneEmailSystem>(letter())},
        {"mail battle", mailShown<SceneEmailWar>(battle())},
        {"mail gathering", pushed<SceneEmailGather>()},
        {"mail monsters", pushed<SceneEmailFightMonster>()},
        {"mail fish", pushed<SceneEmailFish>()},
        {"mail personal", mailShown<SceneEmailChat>(personalLetter())},
        {"store", pushed<SceneStore>(), leaveByTheBackButton},
        {"store hot", pushed<SceneStore>(SceneStore::hot), leaveByTheBackButton},
        {"lack resources",
         [](Client& client) -> Node* {
             return Layer::addSelf(
                 client.director(),
                 std::make_unique<PopupLackResource>(
                     client.screens(), client.texts(), LackPurpose::upgrade,
                     std::vector<Shortfall>{{"food", 999'999'999}, {"stone", 1}, {"metal", 22}, {"oil", 333}}, [] {}));
         }},
        {"alert",
         [](Client& client) {
             return Layer::addSelf(client.director(), AlertNormal::create(
                                                          client.screens(), client.texts()[Text::warning],
                                                          client.texts()[Text::linkLost], [] {}, [] {}));
         }},
        {"level up",
         [](Client& client) { return Layer::addSelf(client.director(), PopupLevelUp::create(client.engine(), 50)); }},
        {"coordinates",
         [](Client& client) {
             return Layer::addSelf(client.director(), PopupCoordinate::create(client, 1200, 1200, {}));
         }},
        {"bookmark",
         [](Client& client) {
             return popup(client, PopupCollection::create(
                                      client, {1200, 1200},
                                      WorldObject{.oid = world::OBJECT_OIL, .x = 1200, .y = 1200, .lv = 12}));
         }},
        {"bookmark edit",
         [](Client& client) {
             return popup(client,
                          PopupChangeCollection::create(client, {1200, 1200, 3, "WWWWWWWWWWWWWWWWWWWW", 1}, {}));
         }},
        {"bookmarks",
         [](Client& client) -> Node* {
             std::vector<SavedPoint> points;
             // Forty bookmarks to fill more than a glance: x runs from 1200 down to 1161, and the
             // third field goes 1, 2, 3, 1 and so on. They are put into the store before the
             // screen is made from it.
             for (int i = 0; i < 40; ++i) points.push_back({1200 - i, 1200, 1 + i % 3, "WWWWWWWWWWWWWWWWWWWW", 1});
             client.stores().collection().setData(std::move(points));
             return &client.director().push(std::make_unique<SceneCollection>(client));
         }},
        {"overview", pushed<SceneThumbnail>(600, 600)},
        {"alert gold",
         [](Client& client) {
             return Layer::addSelf(client.director(), AlertGold::create(client.screens(), client.texts()[Text::warning],
                                                                        client.texts()[Text::linkLost], 123456, [] {}));
         }},
    };
    // The groups are called one by one through function pointers. The list that a call returns
    // lives until its inner loop ends, so its stops may be moved out of it.
    for (auto* group : {&fleetStops, &portStops, &allianceStops, &seaStops}) {
        for (Stop& stop : (*group)()) all.push_back(std::move(stop));
    }
    all.push_back({"heal", [](Client& client) { return sheet(client, SceneHeal::create(client, 6)); }});
    all.push_back(
        {"build list", [](Client& client) { return popup(client, PopupBuildingList::create(client, [](int) {})); }});
    // The actions are left empty: the popup is looked at and closed, and nothing is placed.
    all.push_back({"place building", [](Client& client) -> Node* {
                       return Layer::addSelf(client.director(), std::make_unique<PopupPutBuild>(
                                                                    client.screens(), 3, 1.0, PlacementActions{}));
                   }});
    // Seven kinds of sheet for each of the nine building positions, 63 stops in all. They are
    // listed without asking what stands there: where a factory returns null for a position, the
    // tour passes over it.
    for (int pos = 0; pos < 9; ++pos) {
        all.push_back({"upgrade " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, NodeUpgrade::create(client, pos)); }});
        all.push_back({"train " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, NodeTrain::create(client, pos)); }});
        all.push_back({"transform " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, NodeTransform::create(client, pos)); }});
        all.push_back({"details " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, NodeDetail::create(client, pos)); }});
        all.push_back({"levels " + std::to_string(pos),
                       [pos](Client& client) { return popup(client, LayerMoreInfo::create(client, pos)); }});
        all.push_back({"speed up with gold " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, PopupSpeedUpByGold::create(client, pos)); }});
        all.push_back({"speed up with items " + std::to_string(pos),
                       [pos](Client& client) { return sheet(client, PopupSpeedUpByGoods::create(client, pos)); }});
    }
    // Comes after the rest, but still before the first stop opens, since the list is complete
    // before the tour starts.
    addRings(client, all);
    return all;
}

/// Every screen, popup and sheet with the veteran's data, on a short, a tall and a taller phone. Set
/// `VAZEROZ_TOUR_SHOTS` to a folder to keep a picture of each.
class Tour : public ClientStage, public testing::WithParamInterface<Size> {
protected:
    // The argument goes to the server, which then starts with the veteran's data that the stops
    // count on.
    Tour() : ClientStage("--start veteran") {}

    void SetUp() override {
        // The window size is the test's parameter, so the whole tour runs once for each size.
        open(Platform::android, GetParam());
        showTheScreens();
        // A failed assertion in SetUp keeps the test body from running, so the tour never starts
        // without a world to stand on.
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
        pilot->wait(1);
    }

    /// What a player could not read or reach on the running scene.
    std::vector<std::string> faults() const {
        std::vector<std::string> found;
        // The bounds come from the director's design size, the measure in which the nodes are
        // placed, and not from the parameter.
        inspect(*client->director().runningScene(), Rect::of(client->director().designSize()), found);
        return found;
    }

    /// `within` is the window, or nothing inside a scroll view, whose content may lie anywhere.
    static void inspect(const Node& node, std::optional<Rect> within, std::vector<std::string>& found) {
        // What is hidden or fully transparent is left out together with everything below it, as
        // the player sees none of it.
        if (!node.isVisible() || node.opacity() <= 0) return;
        auto* text = dynamic_cast<const TextBox*>(&node);
        // Measuring needs a text box that is not const, hence the cast. For other nodes the width
        // stays 0 and is not used.
        const double textWidth = text ? const_cast<TextBox*>(text)->textSize().width : 0;
        const Rect box = node.worldBox();
        // Measures against the current bounds and is false when there are none. The slack of 1
        // allows for rounding: in a window 640 wide a right edge at 641 passes and one at 641.5 is
        // reported.
        const auto outside = [&](Rect inner) {
            constexpr double SLACK = 1;
            return within && (inner.x < within->x - SLACK || inner.y < within->y - SLACK ||
                              inner.right() > within->right() + SLACK || inner.top() > within->top() + SLACK);
        };
        if (text && !text->text().empty()) {
            if (outside(box)) {
                found.push_back(fmt::format("{} \"{}\" leaves the window at [{:.0f}, {:.0f}, {:.0f}, {:.0f}]",
                                            Pilot::pathOf(node), text->text(), box.x, box.y, box.width, box.height));
            }
            // Holds inside scroll views too, as it does not look at the bounds. In a box 200 wide
            // a text of 201 passes and one of 202 is reported; a box width of 0 or less is not
            // checked.
            if (text->boxWidth() > 0 && textWidth > text->boxWidth() + 1) {
                found.push_back(Pilot::pathOf(node) + " \"" + text->text() + "\" is wider than its box");
            }
        }
        // A button is judged by its centre, so it may stick out by less than half. One that is 100
        // wide passes at x = -40, with its centre at 10, and is reported at x = -60, with its
        // centre at -10. Disabled buttons and those without bounds are left out.
        if (auto* button = dynamic_cast<const Button*>(&node); button && button->isEnabled() && within) {
            if (!within->contains(box.center())) found.push_back(Pilot::pathOf(node) + " cannot be reached");
        }
        // What scrolls or runs across a clip may lie anywhere: the clip shows the part that is meant to be seen.
        const auto* panel = dynamic_cast<const Panel*>(&node);
        // Dropped only after the node itself has been measured, so a scroll view's own box still
        // counts. The parameter is a copy, so the siblings of this node keep their bounds.
        if (dynamic_cast<const ScrollView*>(&node) || (panel && panel->isClipping())) within.reset();
        for (const auto& child : node.children()) inspect(*child, within, found);
    }

    void shoot(const std::string& name) {
        // Without the variable no folder is made and no picture is taken.
        const char* folder = std::getenv("VAZEROZ_TOUR_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        // The three phones share a width, so the height in the file name keeps their pictures
        // apart.
        const Size window = GetParam();
        std::string file = name;
        // The stop "train 3" on the phone of height 1136 becomes train-3-1136.png.
        std::replace(file.begin(), file.end(), ' ', '-');
        (void)pilot->handle(R"({"do":"shot","file":")" + std::string(folder) + "/" + file + "-" +
                            std::to_string(static_cast<int>(window.height)) + ".png\"}");
    }
};

TEST_P(Tour, EveryScreenCanBeReadReachedAndClosed) {
    // The scene that the tour returns to after each stop, kept to compare by address.
    Scene* world = client->director().runningScene();
    for (const Stop& stop : stops(*client)) {
        SCOPED_TRACE(stop.name);
        Node* opened = stop.open(*client);
        // The veteran's data have no place for this stop, which counts as no failure.
        if (!opened) continue;
        // The plain pointer may dangle once the stop is closed. The handle turns false when its
        // node is destroyed, and the closing loop and the check after it rely on that.
        const Handle<Node> shown(*opened);
        // Lets an opening animation come to rest, so that the boxes are measured where they end
        // up. The expectations below are not fatal: one bad stop is reported under its name and
        // the tour goes on.
        pilot->wait(0.5);
        // Widgets place their parts as they are drawn.
        (void)pilot->handle(R"({"do":"stats"})");
        EXPECT_THAT(faults(), testing::IsEmpty());
        EXPECT_THAT(log.missing(), testing::IsEmpty());
        EXPECT_THAT(log.errors(), testing::IsEmpty());
        shoot(stop.name);
        // The map is inspected like the others but must not be closed, and nothing was laid over
        // it.
        if (opened == world) continue;
        // A stop's own way out is tried first. If that destroyed the node, the loop below presses
        // nothing.
        if (stop.close) {
            stop.close(*client, *pilot);
            pilot->wait(0.5);
        }
        // Gives up after three presses and stops as soon as the node is gone, so that no further
        // back key reaches the map underneath.
        for (int presses = 0; presses < 3 && shown; ++presses) {
            pilot->press(Key::back);
            pilot->wait(0.5);
        }
        EXPECT_FALSE(shown) << "it closes, and nothing of it stays alive";
        // The next stop needs the very same world scene running, so a screen that closed onto
        // something else shows up here and not as a puzzle later.
        EXPECT_EQ(client->director().runningScene(), world);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, Tour, testing::Values(Size{640, 853}, Size{640, 1136}, Size{640, 1386}),
                         [](const testing::TestParamInfo<Size>& size) {
                             // Gives names such as 640x853. A test name may hold only letters,
                             // digits and underscores, and the cast to int keeps a decimal point
                             // out of it.
                             return "640x" + std::to_string(static_cast<int>(size.param.height));
                         });

} // namespace
} // namespace vz::test
