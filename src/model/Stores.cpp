/*
 * Builds the stores, ties them to each other and spreads each login answer over them. The merchant
 * and march stores are given sibling stores at construction, so the siblings must stay at the same
 * address for the whole run. A login of another player first replaces the contents of the
 * per-player stores, then the parts of the answer fill them.
 */
#include "model/Stores.h"

namespace vz {

// Members are built in the order of their declaration, not of this list. The march store receives
// the address of `buffs_`, which is built after it, so its constructor must not follow that
// pointer.
Stores::Stores(Services services)
    : services_(std::move(services)), account_(services_.plugin),
      system_(services_.scheduler, services_.events, services_.deviceClock), user_(services_.events),
      cages_(services_.rules), goods_(services_.rules), merchant_(system_, world_),
      march_({&user_, &alliance_, &world_, &buffs_, &merchant_, &services_.requests}),
      chat_(services_.events, services_.requests, services_.rules.texts), mail_(services_.events),
      building_(services_.events, services_.rules, system_), arms_(services_.rules), heal_(services_.events),
      buffs_(services_.rules), mission_(services_.rules),
      castleLevel_(services_.events.subscribe<CastleLevelChanged>([this](const CastleLevelChanged&) {
          // The level is read from the main slot whichever building raised the event; an empty
          // slot leaves the lord's level alone, and an unchanged level is ignored by the setter.
          if (const std::optional<int> lv = building_.getLevelByPos(BuildingProxy::MAIN_SLOT))
              user_.setCastleLevel(*lv);
      })) {}

// New values are assigned into the existing members, so pointers between stores and the `this`
// held by the castle subscription stay valid.
void Stores::startAfresh() {
    user_ = UserProxy(services_.events);
    alliance_ = AllianceProxy();
    members_ = UnionMemberProxy();
    world_ = WorldProxy();
    cages_ = CageProxy(services_.rules);
    collection_ = CollectionProxy();
    goods_ = GoodsProxy(services_.rules);
    merchant_ = MerchantProxy(system_, world_);
    march_ = MarchProxy({&user_, &alliance_, &world_, &buffs_, &merchant_, &services_.requests});
    chat_ = ChatProxy(services_.events, services_.requests, services_.rules.texts);
    mail_ = EmailProxy(services_.events);
    building_ = BuildingProxy(services_.events, services_.rules, system_);
    arms_ = ArmsProxy(services_.rules);
    heal_ = HealProxy(services_.events);
    buffs_ = BuffProxy(services_.rules);
    mission_ = MissionProxy(services_.rules);
}

void Stores::setData(const LoginAnswer& answer) {
    // Before the first login the uid is empty and differs from any number, so that login starts
    // afresh too. When the same player logs in again, stores that the lines below don't fill, such
    // as the marches and missions, keep their contents.
    if (user_.getUid() != answer.user.uid) startAfresh();
    // The castle level is the castle's from the start: set later, it would announce a level-up at every login.
    UserRecord record = answer.user;
    record.castleLevel = answer.castle.lv;
    user_.setData(record);
    alliance_.setAllianceInfo(answer.alliances);
    if (answer.alliance_members) alliance_.setMembers(answer.alliance_members);
    world_.setCastle(answer.castle);
    world_.setCages(answer.world_cages);
    goods_.setData(answer.bag);
    cages_.setData(answer.cage);
    merchant_.setData(answer.merchant_march, answer.merchant_goods);
    chat_.setWorldChatData(ChatChannel::FETCHED, {});
    chat_.setAllianceChatData(ChatChannel::FETCHED, {});
    mail_.setData({});
    building_.setData(answer.building);
    arms_.setData(answer.army, answer.march_army);
    buffs_.setData(answer.buff_limit);
}

} // namespace vz
