#pragma once

#include "model/AccountProxy.h"
#include "model/AllianceProxy.h"
#include "model/ArmsProxy.h"
#include "model/BuffProxy.h"
#include "model/BuildingProxy.h"
#include "model/CageProxy.h"
#include "model/ChatProxy.h"
#include "model/CollectionProxy.h"
#include "model/EmailProxy.h"
#include "model/GoodsProxy.h"
#include "model/HealProxy.h"
#include "model/MarchProxy.h"
#include "model/MerchantProxy.h"
#include "model/MissionProxy.h"
#include "model/SystemProxy.h"
#include "model/UnionMemberProxy.h"
#include "model/UserProxy.h"
#include "model/WorldProxy.h"
#include "protocol/LoginAnswer.h"

namespace vz {

class Plugin;
class StoreRequests;

/// Every store of the game's state, for the whole run. The account and the server clock outlive every login; the
/// others take each login answer, and start afresh when it is another player's.
class Stores {
public:
    struct Services {
        EventBus& events;
        Scheduler& scheduler;
        const Rules& rules;
        Plugin& plugin;
        StoreRequests& requests;
        SystemProxy::DeviceClock deviceClock;
    };

    explicit Stores(Services services);
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    /// Hands each part of the login answer to the store that owns it, in an order on which later parts rely.
    void setData(const LoginAnswer& answer);

    [[nodiscard]] const Rules& rules() const { return services_.rules; }
    [[nodiscard]] AccountProxy& account() { return account_; }
    [[nodiscard]] SystemProxy& system() { return system_; }
    [[nodiscard]] UserProxy& user() { return user_; }
    [[nodiscard]] AllianceProxy& alliance() { return alliance_; }
    [[nodiscard]] UnionMemberProxy& members() { return members_; }
    [[nodiscard]] WorldProxy& world() { return world_; }
    [[nodiscard]] CageProxy& cages() { return cages_; }
    [[nodiscard]] CollectionProxy& collection() { return collection_; }
    [[nodiscard]] GoodsProxy& goods() { return goods_; }
    [[nodiscard]] MerchantProxy& merchant() { return merchant_; }
    [[nodiscard]] MarchProxy& march() { return march_; }
    [[nodiscard]] ChatProxy& chat() { return chat_; }
    [[nodiscard]] EmailProxy& mail() { return mail_; }
    [[nodiscard]] BuildingProxy& building() { return building_; }
    [[nodiscard]] ArmsProxy& arms() { return arms_; }
    [[nodiscard]] HealProxy& heal() { return heal_; }
    [[nodiscard]] BuffProxy& buffs() { return buffs_; }
    [[nodiscard]] MissionProxy& mission() { return mission_; }

private:
    /// What one player's stores hold goes, so that nothing of one player shows to the next.
    void startAfresh();

    Services services_;
    AccountProxy account_;
    SystemProxy system_;
    UserProxy user_;
    AllianceProxy alliance_;
    UnionMemberProxy members_;
    WorldProxy world_;
    CageProxy cages_;
    CollectionProxy collection_;
    GoodsProxy goods_;
    MerchantProxy merchant_;
    MarchProxy march_;
    ChatProxy chat_;
    EmailProxy mail_;
    BuildingProxy building_;
    ArmsProxy arms_;
    HealProxy heal_;
    BuffProxy buffs_;
    MissionProxy mission_;
    /// The lord's castle level follows the main building as its jobs end.
    Subscription castleLevel_;
};

} // namespace vz
