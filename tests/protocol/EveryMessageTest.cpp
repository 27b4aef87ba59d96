/*
 * Sends a default-constructed value of each listed message through encoding and the table of the
 * side that hears it. A command takes two trips: to the server as itself, and back to the client
 * as its Answer. A push takes one, to the client. The two tuples serve purely as type lists that
 * the test walks, so a message is covered only once it is added to one of them, and it must be
 * default constructible.
 */
#include "Lines.h"
#include "protocol/AllianceMessages.h"
#include "protocol/CageMessages.h"
#include "protocol/CastleMessages.h"
#include "protocol/ChatMessages.h"
#include "protocol/LinkMessages.h"
#include "protocol/MailMessages.h"
#include "protocol/MarchMessages.h"
#include "protocol/MerchantMessages.h"
#include "protocol/MessageTable.h"
#include "protocol/ProfileMessages.h"
#include "protocol/Wire.h"
#include "protocol/WorldMessages.h"

#include <gmock/gmock.h>

#include <tuple>

namespace vz {
namespace {

using testing::IsEmpty;

using Commands =
    std::tuple<ConnectLink, LoginUser, GetWorldObjects, GetWorldPoint, GetSavedPoints, SavePoint, UpdatePoint,
               DeletePoint, DouseFire, TeleportByProps, TeleportByGold, PutCage, GetGatherSpeed, GainFish, StealFish,
               FeedFish, RecycleCage, PutFish, PutFishByStone, ReleaseFish, RecycleFish, GetJointCount, GetAllMarches,
               GoMarch, AttackMonster, GetMarchArmy, CampBack, GatherBack, QuickenMarchByProps, QuickenMarchByGold,
               RecallMarchByProps, RecallMarchByGold, GetScoutInfo, ScoutTarget, GetResourceArmy, MerchantGo,
               GetPortMarket, BuyWares, SellWares, QuickenMerchantByProps, QuickenMerchantByGold, BuildBuilding,
               UpgradeBuilding, UpgradeBuildingWithGold, UpgradeBuildingImmediately, CompleteUpgrade,
               AccelerateBuildingByGold, AccelerateBuildingByProps, ChangeBuilding, TrainTroops, TrainTroopsWithGold,
               TrainTroopsImmediately, AccelerateTrainingByGold, AccelerateTrainingByProps, GainTroops, GetWounded,
               HealTroops, HealTroopsWithGold, HealTroopsImmediately, CompleteHeal, AccelerateHealByGold,
               AccelerateHealByProps, GainWater, SendWorldChat, SendAllianceChat, GetWorldChats, GetAllianceChats,
               GetWorldLastChat, GetSomeAlliances, GetAlliance, GetAllianceMembers, ApplyToAlliance, CheckAllianceName,
               CreateAlliance, SetAllianceFlag, LeaveAlliance, DismissAlliance, PromoteMember, DemoteMember, KickMember,
               AssignLeader, GetPlayersWithoutAlliance, InviteToAlliance, GetAllianceCoordinates, GetUnreadMail,
               GetMailsByType, GetMailDetail, MarkMailRead, MarkFolderRead, DeleteMail, DeleteFolder, ClaimMailReward,
               AcceptAllianceInvite, RejectAllianceInvite, GetUserInfo, ChangeNickByGold, ChangeHeadByGold, ChangeFlag,
               GetAllianceRankByPower, GetRankByCastleLevel, GetRankByPower, GetRankByUserLevel, GetTasks,
               GetTaskReward, UseGoods, BuyAndUseGoods, BuyGoods, BuyGoodsByStone>;

using Pushes =
    std::tuple<Pong, Reconnect, WorldUpdated, UserTeleported, MarchUpdated, ArmyBack, WorldChat, AllianceChat,
               BePromoted, BeDemoted, BeKicked, MailArrived, UserLevelUp, AddResource, TasksUpdated>;

/// Reads a text with one side's table, and tells whether it came back as a body of the expected type.
template <class Body>
testing::AssertionResult readsAs(const MessageTable& table, const std::string& text) {
    // A fresh log for each text ties a complaint to the message that caused it.
    Lines lines;
    const auto incoming = table.decode(text, lines.log);
    // Three things count as failure: nothing decoded, a body of another type, or any logged line,
    // even when the body itself is right. The first logged line is added to the failure text.
    if (!incoming || !incoming->as<Body>() || !lines.lines.empty())
        return testing::AssertionFailure() << text << (lines.lines.empty() ? "" : ": " + lines.lines.front());
    return testing::AssertionSuccess();
}

/// Every message is known to the side that hears it, under the type that its listeners expect, and what the other
/// side writes of it, even with every field at its default, reads back without complaint.
TEST(EveryMessage, IsHeardByTheSideItIsFor) {
    const MessageTable client{MessageTable::Side::client};
    const MessageTable server{MessageTable::Side::server};
    // The explicit template parameter gives the lambda the type's name, which it needs to reach
    // Command::Answer. For UpgradeBuilding, the server must read an UpgradeBuilding, and the
    // client must read an empty UpgradeBuilding::Answer stamped with time 1.
    const auto command = [&]<class Command>(const Command& sent) {
        EXPECT_TRUE(readsAs<Command>(server, encode(sent)));
        EXPECT_TRUE(readsAs<typename Command::Answer>(client, encodeAnswer<Command>({}, 1)));
    };
    const auto push = [&]<class Push>(const Push& sent) { EXPECT_TRUE(readsAs<Push>(client, encode(sent, 1))); };
    // The fold over the comma operator calls the lambda for each tuple element in order. Since the
    // checks are EXPECT and not ASSERT, one failing message does not hide the ones after it.
    std::apply([&](const auto&... each) { (command(each), ...); }, Commands{});
    std::apply([&](const auto&... each) { (push(each), ...); }, Pushes{});
    // Ping is checked by itself because it fits neither list: it travels to the server like a
    // command, but no Answer is read for it; Pong stands among the pushes.
    EXPECT_TRUE(readsAs<Ping>(server, encode(Ping{})));
}

} // namespace
} // namespace vz
