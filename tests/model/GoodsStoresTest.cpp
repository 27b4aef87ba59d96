/*
 * Checks the bag, the shop lists and the quests of a player who has logged in. Quest answers are
 * pushed in as server messages; the quest store matches them to earlier claims and pays the
 * rewards into the user and goods stores. Claims are remembered between messages, so the order of
 * claims and answers matters in the last test.
 */
#include "StoreFixture.h"

namespace vz::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class Goods : public StoreTest {
protected:
    // The login fills the stores first, so some counts below start from what it gave and not from
    // 0.
    void SetUp() override { login(); }
};

TEST_F(Goods, TheBagKeepsStacksAboveZeroInTheirOrder) {
    GoodsProxy& goods = stores.goods();
    // updateGoodsNum sets a stack to a number, while addGoods adds to it. A stack set to 0 or less
    // is gone from the bag and reads as 0.
    goods.updateGoodsNum(2010, 0);
    goods.updateGoodsNum(2011, -3);
    EXPECT_EQ(goods.getGoodsNum(2010), 0);
    goods.addGoods(3001, 1);
    goods.updateGoodsNum(2050, 5);
    goods.updateGoodsNum(999999, 4);
    EXPECT_THAT(goods.getFish(), ElementsAre(Field(&BagEntry::num, 4)));
    // Goods that no table knows are kept and counted, and listed nowhere.
    EXPECT_THAT(goods.getBags(), ElementsAre(Field(&BagEntry::gid, 2001), Field(&BagEntry::gid, 2050)));
    EXPECT_EQ(goods.getGoodsNum(999999), 4);
    goods.updateGoodsNum(2050, 0);
    EXPECT_THAT(goods.getBags(), SizeIs(1));
    // This list shows its entries even at a count of 0, unlike the bag.
    EXPECT_THAT(goods.getQuickenItems(), ElementsAre(Field(&BagEntry::num, 0), Field(&BagEntry::num, 0)));
}

TEST_F(Goods, StoreListsFollowTheirPageOrder) {
    const GoodsProxy& goods = stores.goods();
    // The loop keeps the addresses of the lists, which works because the getters return references
    // to lists that outlive the call.
    for (const auto* list : {&goods.getStoreResources(), &goods.getStoreWar(), &goods.getStoreBuff(),
                             &goods.getStoreOthers(), &goods.getStoreHot()}) {
        EXPECT_THAT(*list, testing::Not(IsEmpty()));
        EXPECT_TRUE(std::ranges::is_sorted(*list, {}, &ShopRow::shopOrder));
    }
    EXPECT_THAT(goods.getStoreHot(), SizeIs(10));
    EXPECT_EQ(goods.getValidFish().front(), 3001);
    EXPECT_EQ(goods.getValidFish().back(), 3015);
}

TEST_F(Goods, ResourcePacksAreThoseOwnedAndThoseForSaleAtTheLevel) {
    GoodsProxy& goods = stores.goods();
    const int owned = 2026 + 5;
    goods.updateGoodsNum(owned, 2);
    const std::vector<BagEntry> packs = goods.getResourceFood(1);
    EXPECT_TRUE(std::ranges::is_sorted(packs, {}, &BagEntry::gid));
    for (const BagEntry& pack : packs) {
        const GoodsRow& row = *rules.goods.find(pack.gid);
        EXPECT_EQ(row.type, GoodsRow::foodPack);
        // The owned pack is listed whatever its level or sale. The others are offers to buy: none
        // held, usable at level 1 and found in the shop.
        if (pack.gid == owned) continue;
        EXPECT_EQ(pack.num, 0);
        EXPECT_LE(row.useLv, 1);
        EXPECT_NE(rules.shop.find(pack.gid), nullptr);
    }
    // A pack that is both owned and for sale must not appear twice.
    EXPECT_EQ(std::ranges::count(packs, owned, &BagEntry::gid), 1);
    EXPECT_GE(goods.getResourceFood(50).size(), packs.size());
}

TEST_F(Goods, AQuestPaysItsAmountsThenItsItems) {
    const MissionProxy& missions = stores.mission();
    // Main quest 1050 pays 34 experience, 50 gold and two kinds of packs.
    const std::vector<QuestReward> rewards = missions.addMissionRewardData(0, 1050);
    ASSERT_THAT(rewards, SizeIs(4));
    EXPECT_EQ(rewards[0].name, "exp");
    EXPECT_EQ(rewards[0].num, 34);
    EXPECT_EQ(rewards[1].name, "gold");
    EXPECT_EQ(rewards[2].gid, 2029);
    EXPECT_EQ(rewards[3].num, 2);
    EXPECT_THAT(missions.addMissionRewardData(1, -5), IsEmpty());
}

TEST_F(Goods, QuestSlotsMergeAndFindTheFirstRewardReady) {
    MissionProxy& missions = stores.mission();
    EXPECT_EQ(missions.getRewardMission(), std::nullopt);
    missions.updateData({.status = {0, 0, 1, 1, 0}});
    EXPECT_EQ(missions.getRewardMission(), 2);
    // An empty optional leaves its slot as it was. Slot 2 drops to 0 and slot 3 keeps its earlier
    // 1, so the first reward ready moves from 2 to 3.
    missions.updateData({.task = {std::nullopt, 3}, .status = {std::nullopt, std::nullopt, 0}});
    EXPECT_EQ(missions.getRewardMission(), 3);
    EXPECT_EQ(missions.getData()->task[1], 3);
}

TEST_F(Goods, ARewardAnswerCreditsTheQuestThatWasClaimedOnce) {
    MissionProxy& missions = stores.mission();
    EXPECT_EQ(missions.claim(0), std::nullopt) << "no slots yet";
    push(
        R"({"_method": "Task.getTask", "task": {"task0": 1050, "status0": 1, "task1": 0, "task2": 1020, "status2": 1}})");
    EXPECT_EQ(missions.claim(1), std::nullopt) << "an empty side slot";
    ASSERT_TRUE(missions.claim(0));
    // Two claims are now open at once, and the answer does not say which one it is for.
    ASSERT_EQ(missions.claim(2)->index, 2);

    // The claim of the main quest was refused; the answer that comes moves side slot 2 on.
    const std::string sideAnswer =
        R"({"_method": "Task.getReward", "exp": 140, "lv": 4, "task": {"task0": 1050, "status0": 1, "task2": 1080, "status2": 0}})";
    push(sideAnswer);
    // Slot 0 still shows 1050 while slot 2 went from 1020 to 1080, so the claim on 1020 is the one
    // settled. The claim on slot 0 stays open.
    EXPECT_EQ(missions.lastSettled(), (QuestClaim{2, 1020}));
    EXPECT_EQ(stores.user().getFood(), 5000);
    EXPECT_EQ(stores.user().getStone(), 4800);
    // Experience and level are taken from the answer as they stand, whereas food and stone are
    // credited from the quest's rewards.
    EXPECT_EQ(stores.user().getExp(), 140);
    EXPECT_EQ(stores.user().getUserLevel(), 4);
    EXPECT_EQ(missions.getData()->task[2], 1080);
    push(sideAnswer);
    // Slot 2 has no open claim any more, so the repeated answer settles nothing and clears the
    // last result.
    EXPECT_EQ(missions.lastSettled(), std::nullopt);
    EXPECT_EQ(stores.user().getFood(), 5000) << "credited once";

    push(R"({"_method": "Task.getReward", "exp": 174, "lv": 4, "task": {"task0": 1060, "status0": 0}})");
    // The main quest's slot has now moved from 1050 to 1060, which settles the claim left open
    // since before both side answers.
    EXPECT_EQ(missions.lastSettled(), (QuestClaim{0, 1050}));
    EXPECT_EQ(stores.user().getGold(), 140);
    EXPECT_EQ(stores.goods().getGoodsNum(2029), 2);
    EXPECT_EQ(stores.goods().getGoodsNum(2038), 2);
}

} // namespace
} // namespace vz::test
