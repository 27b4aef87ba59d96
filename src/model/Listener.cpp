/*
 * Routes each incoming message by its type to the store that keeps its data, with helpers for the
 * cases that touch several stores or need a sound or a scene change. The checks in apply run from
 * top to bottom and the first match ends the call. Redrawing goes through the march store's view,
 * which is null while there is no world scene, so the stores change first and the drawing follows
 * if it can. The helpers rely on the login check at the top of apply.
 */
#include "model/Listener.h"

#include "model/PushEffects.h"
#include "model/QuestCredit.h"
#include "model/Stores.h"
#include "protocol/AllianceMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/LinkMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/ProfileMessages.h"
#include "protocol/WorldMessages.h"

#include <variant>

namespace vz {
namespace {

constexpr std::string_view WIN_SOUND = "sound/effect_battleWin.mp3";
constexpr std::string_view LOSE_SOUND = "sound/effect_battleLose.mp3";

constexpr int REPORT_FOLDER = 3;
constexpr int MONSTER_WON = 601;
constexpr int MONSTER_LOST = 602;

// Both ends count: 306 and 313 are battle reports, 305 and 314 are not. The monster fights, 601
// and 602, lie outside this range and are tested separately.
bool isBattleReport(int subType) {
    return subType >= 306 && subType <= 313;
}

} // namespace

void Listener::apply(const Incoming& message) {
    // This has to stand before the login check, or a reconnect sent before the first login would
    // be dropped.
    if (message.as<Reconnect>() != nullptr) return effects_.reconnect();
    // Past this line the uid is set. rankChanged and mailArrived dereference it without a test of
    // their own, so they may only be called from below here.
    if (!stores_.user().getUid()) return;

    if (const auto* push = message.as<UserLevelUp>()) return levelUp(*push);
    if (const auto* push = message.as<WorldChat>()) return stores_.chat().addWorldChat(push->chat);
    if (const auto* push = message.as<AllianceChat>()) return stores_.chat().addAllianceChat(push->chat);
    if (const auto* answer = message.as<GetWorldChats::Answer>()) {
        return stores_.chat().setWorldChatData(ChatChannel::FETCHED, answer->chats);
    }
    if (const auto* answer = message.as<GetAllianceChats::Answer>()) {
        return stores_.chat().setAllianceChatData(ChatChannel::FETCHED, answer->chats);
    }
    if (const auto* push = message.as<MarchUpdated>()) {
        MarchProxy& march = stores_.march();
        return std::visit(
            [&march](const auto& record) {
                using Record = std::decay_t<decltype(record)>;
                if constexpr (std::is_same_v<Record, MerchantMarch>) march.updateMerchant(record);
                if constexpr (std::is_same_v<Record, CampRecord>) march.addCamp(record);
                if constexpr (std::is_same_v<Record, MarchRecord>) march.update(record);
            },
            push->march);
    }
    if (const auto* answer = message.as<GetAllMarches::Answer>()) {
        return stores_.march().setAll(answer->marches, answer->camps, answer->merchant_marches);
    }
    if (const auto* push = message.as<ArmyBack>()) return stores_.arms().back(push->army);
    if (const auto* push = message.as<BePromoted>()) return rankChanged(push->alv);
    if (const auto* push = message.as<BeDemoted>()) return rankChanged(push->alv);
    if (message.as<BeKicked>() != nullptr) return kicked();
    if (const auto* push = message.as<MailArrived>()) return mailArrived(push->mail);
    if (const auto* push = message.as<UserTeleported>()) {
        WorldProxy& world = stores_.world();
        // The castle leaves its old tile before it is added at the new one, and both tiles are
        // redrawn only after the cache holds the final state, since updatePoint draws from that
        // cache.
        world.removeObject(push->from_x, push->from_y);
        world.addObject(push->castle);
        if (MarchView* view = stores_.march().view()) {
            view->updatePoint(push->from_x, push->from_y);
            view->updatePoint(push->castle.x, push->castle.y);
        }
        return;
    }
    if (const auto* push = message.as<WorldUpdated>()) return tileChanged(push->x, push->y, push->object);
    if (const auto* answer = message.as<GetWorldPoint::Answer>())
        return tileChanged(answer->x, answer->y, answer->point);
    if (const auto* answer = message.as<GetSavedPoints::Answer>()) return stores_.collection().setData(answer->points);
    if (const auto* push = message.as<TasksUpdated>()) return stores_.mission().updateData(push->task);
    if (const auto* answer = message.as<GetTasks::Answer>()) return stores_.mission().setData(answer->task);
    if (const auto* answer = message.as<GetTaskReward::Answer>()) return creditQuestReward(stores_, *answer);
    // The push carries gains, not totals, so each is added to the present amount: 500 food and a
    // gain of 200 give 700. A resource that is not in the push counts as 0 and keeps its amount.
    if (const auto* push = message.as<AddResource>()) {
        UserProxy& user = stores_.user();
        user.updateFood(user.getFood() + push->resource.food.value_or(0));
        user.updateStone(user.getStone() + push->resource.stone.value_or(0));
        user.updateMetal(user.getMetal() + push->resource.metal.value_or(0));
        user.updateOil(user.getOil() + push->resource.oil.value_or(0));
    }
}

void Listener::levelUp(const UserLevelUp& push) {
    UserProxy& user = stores_.user();
    const LevelRow* reached = stores_.rules().levels.find(push.user.lv);
    const LevelRow* before = stores_.rules().levels.find(push.user.lv - 1);
    // The gain in power is the difference between two neighbouring level rows: with 300 for the
    // level reached and 200 for the one before, the player gains 100. Level 1 or a level outside
    // the table may lack one of the rows; then power stays and a warning is logged, but experience
    // and level are still taken over.
    if (reached != nullptr && before != nullptr) {
        user.updatePower(user.getPower() + reached->power - before->power);
    } else {
        log_.warn("no power for reaching level {}", push.user.lv);
    }
    user.updateExp(push.user.exp);
    user.updateUserLevel(push.user.lv);
    if (push.cage) stores_.cages().addCage(1, *push.cage);
}

void Listener::rankChanged(int alv) {
    UnionMemberProxy& members = stores_.members();
    const std::int64_t uid = *stores_.user().getUid();
    const std::optional<int> old = members.getLevelByUid(uid);
    // The list is changed only if it holds the player. The record is copied because the store
    // hands it out as const; the old rank goes along with the new one. The event below is sent in
    // either case, so its listeners can't take it as proof that the list changed.
    if (const AllianceMember* own = members.getMemberByUid(uid); own != nullptr && old) {
        AllianceMember promoted = *own;
        promoted.alv = alv;
        members.updateUnionLevel(*old, alv, promoted);
    }
    events_.dispatch(GuildInfoUpdated{});
}

// The stores are emptied before the return to the world scene, so that the map drawn afresh there
// no longer finds the player in an alliance.
void Listener::kicked() {
    stores_.user().setAllianceId(0);
    stores_.alliance().setMembers(std::nullopt);
    stores_.chat().setAllianceChatData(ChatChannel::FETCHED, {});
    effects_.popToWorld();
}

void Listener::mailArrived(const MailRecord& mail) {
    const std::int64_t uid = *stores_.user().getUid();
    // True only if the report names the player as the attacker. A mail without content or without
    // an attacker gives false, and a battle report then counts the player as the defender.
    const bool attacked = mail.content && mail.content->attacker && mail.content->attacker->uid == uid;
    // These sounds are for the attacker alone; a defender's battle report is stored without one.
    if (mail.type == REPORT_FOLDER && attacked) {
        if (mail.sub_type == 306 || mail.sub_type == 310) effects_.playEffect(WIN_SOUND);
        if (mail.sub_type == 307 || mail.sub_type == 311) effects_.playEffect(LOSE_SOUND);
    }
    if (mail.sub_type == MONSTER_WON) {
        effects_.playEffect(WIN_SOUND);
        GoodsProxy& goods = stores_.goods();
        for (const GoodsReward& reward : mail.title.reward) {
            // updateGoodsNum takes a total, so the count is read again for every reward: 3 held
            // and 2 won make 5, and a gid listed twice adds up. Gold entries are skipped, as they
            // are not goods.
            if (!reward.gold) goods.updateGoodsNum(reward.gid, goods.getGoodsNum(reward.gid) + reward.num);
        }
        const MonsterRow* monster = mail.title.lv ? stores_.rules().monsters.find(*mail.title.lv) : nullptr;
        // The first kill pays the monster row's own goods on top of the rewards in the title. A
        // title without a level, or with a level that has no row, pays nothing extra.
        if (mail.title.first_kill.value_or(false) && monster != nullptr) {
            for (const GoodsCount& reward : monster->firstReward) {
                goods.updateGoodsNum(reward.gid, goods.getGoodsNum(reward.gid) + reward.num);
            }
        }
    } else if (mail.sub_type == MONSTER_LOST) {
        effects_.playEffect(LOSE_SOUND);
    }
    const bool monsterFight = mail.sub_type == MONSTER_WON || mail.sub_type == MONSTER_LOST;
    if (isBattleReport(mail.sub_type) || monsterFight) {
        // In a monster fight the player is taken as the attacker whatever the content says. Both
        // stores below must get the same side, or the wounded and the troops would come from
        // different armies.
        const auto& side = attacked || monsterFight ? mail.army_attacker : mail.army_defencer;
        stores_.heal().updateWarArmy(side);
        stores_.arms().updateWarArmy(side);
    }
    stores_.mail().receiveMail(mail);
}

void Listener::tileChanged(int x, int y, const std::optional<WorldObject>& object) {
    WorldProxy& world = stores_.world();
    // The old object goes first, so a message without an object leaves the tile empty and one with
    // an object replaces what stood there.
    world.removeObject(x, y);
    if (object) world.addObject(*object);
    if (MarchView* view = stores_.march().view()) view->updatePoint(x, y);
}

} // namespace vz
