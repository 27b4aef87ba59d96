/*
 * Plays a newcomer's first quests through the screens and checks that the state the client built
 * up along the way equals what a fresh login receives. One test buys, uses and claims in turn, and
 * each step waits for the effect of the one before, because quest slots and balances change only
 * as answers arrive. The fixture's helpers read the quest slots and snapshot the client's stores.
 * The snapshot is taken once after play and once from a new client, and the two are compared as a
 * whole.
 */
#include "support/WorldStage.h"

#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "protocol/CastleMessages.h"
#include "view/building/NodeTrain.h"

#include <map>

namespace vz::test {
namespace {

/// What a fresh login and the client that played must agree on.
struct Holdings {
    // Plain copies of the amounts, so a snapshot outlives the client it was read from.
    std::int64_t food, stone, metal, oil, gold, exp;
    int lv;
    std::map<int, std::int64_t> bag;
    std::array<int, TaskSlots::SLOTS> quests;

    // Compares every member, so a field added to this struct joins the final check by itself,
    // provided holdings() fills it.
    bool operator==(const Holdings&) const = default;
};

class QuestRoad : public WorldStage {
protected:
    // Needs the mission data to have arrived, since code() reads the slots without asking whether
    // they are there.
    Holdings holdings() {
        const UserProxy& user = client->stores().user();
        Holdings held{user.getFood(),
                      user.getStone(),
                      user.getMetal(),
                      user.getOil(),
                      user.getGold(),
                      user.getExp(),
                      user.getUserLevel(),
                      {},
                      {}};
        for (std::size_t slot = 0; slot < TaskSlots::SLOTS; ++slot) held.quests[slot] = code(static_cast<int>(slot));
        // Keyed by gid, so the order in which the store lists its stacks does not affect the
        // comparison.
        for (const BagEntry& stack : client->stores().goods().getAll()) held.bag[stack.gid] = stack.num;
        return held;
    }
    // Missing mission data and an empty status both count as not ready, so this can be polled from
    // the first moment.
    [[nodiscard]] bool ready(int slot) const {
        const std::optional<TaskSlots>& slots = client->stores().mission().getData();
        return slots && slots->status[static_cast<std::size_t>(slot)].value_or(0) == 1;
    }
    // An empty slot gives 0. Unlike ready(), this dereferences the data directly and needs it to
    // be present.
    [[nodiscard]] int code(int slot) const {
        return client->stores().mission().getData()->task[static_cast<std::size_t>(slot)].value_or(0);
    }
    // The assertion ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void setAmount(std::string_view amount) {
        // The name may belong to a node inside the field, so the search climbs until it meets the
        // TextField itself; with no such parent it ends at null.
        Node* node = pilot->find("txt_amount");
        while (node && !dynamic_cast<TextField*>(node)) node = node->parent();
        ASSERT_NE(node, nullptr);
        static_cast<TextField*>(node)->setText(amount);
    }
    void back() {
        ASSERT_TRUE(pilot->tap("node_header/btn_back"));
        pilot->wait(Pilot::FRAME);
    }
};

TEST_F(QuestRoad, BuyingUsingAndClaimingFromEachPlaceLeaveWhatAFreshLoginShows) {
    ASSERT_NO_FATAL_FAILURE(openWorld());
    ASSERT_TRUE(waitFor([this] { return client->stores().mission().getData().has_value(); }));

    // Three packs of 10,000 food from the store, one of them used from the bag.
    ASSERT_TRUE(pilot->tap("btn_shangcheng"));
    ASSERT_TRUE(waitFor([this] { return running() == "store"; }, 1));
    ASSERT_TRUE(pilot->tap("btn_ziyuan"));
    // The Buy button of the first row's left item, 10,000-food packs.
    pilot->tap(Vec2{214, 658});
    ASSERT_TRUE(waitFor([this] { return pilot->find("buyItem") != nullptr; }, 1));
    ASSERT_NO_FATAL_FAILURE(setAmount("3"));
    ASSERT_TRUE(pilot->tap("btn_buyConfirm"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("buyItem") == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(back());
    ASSERT_TRUE(pilot->tap("btn_beibao"));
    ASSERT_TRUE(waitFor([this] { return running() == "goods"; }, 1));
    ASSERT_TRUE(pilot->tap("goods_2029"));
    ASSERT_TRUE(pilot->tap("detail/btn_use"));
    ASSERT_NO_FATAL_FAILURE(setAmount("1"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("page/txt_content") == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(back());

    // The first main quest asks for a storehouse: claimed from the map's quest line.
    client->request().send(BuildBuilding{1, 6});
    ASSERT_TRUE(waitFor([this] { return ready(0); }));
    ASSERT_TRUE(pilot->tap("btn_worldMission"));
    // A claim shows as a new code in the slot: quest 1010 makes way for its successor.
    ASSERT_TRUE(waitFor([this] { return code(0) != 1010; }));

    // The next asks for the citadel that stands already: claimed from the quest list.
    ASSERT_TRUE(waitFor([this] { return ready(0); }));
    ASSERT_TRUE(pilot->tap("img_missionBird"));
    ASSERT_TRUE(waitFor([this] { return running() == "mission"; }, 1));
    // Remembered before the claim, so that any other code in slot 0 afterwards proves the quest
    // was replaced.
    const int second = code(0);
    ASSERT_TRUE(pilot->tap("img_mainBg/btn_getAward"));
    ASSERT_TRUE(waitFor([this, second] { return code(0) != second; }));

    // The first side quest counts troops trained: claimed from its detail.
    ASSERT_NO_FATAL_FAILURE(back());
    std::unique_ptr<NodeTrain> sheet = NodeTrain::create(*client, 0);
    ASSERT_NE(sheet, nullptr);
    client->director().runningScene()->addChild(std::move(sheet), 3);
    pilot->wait(Pilot::FRAME);
    ASSERT_TRUE(pilot->tap("btn_makeByMoney"));
    ASSERT_TRUE(waitFor([this] { return pilot->find("panel_make") == nullptr; }));
    // The troops are collected by a direct request, sent only once the training sheet has closed;
    // side slot 1 turns ready after that.
    client->request().send(GainTroops{0});
    ASSERT_TRUE(waitFor([this] { return ready(1); }));
    ASSERT_TRUE(pilot->tap("img_missionBird"));
    ASSERT_TRUE(waitFor([this] { return running() == "mission"; }, 1));
    ASSERT_TRUE(pilot->tap("side_1/txt_mission"));
    ASSERT_TRUE(waitFor([this] { return running() == "missionDetail"; }, 1));
    const int side = code(1);
    ASSERT_TRUE(pilot->tap("btn_getAward"));
    ASSERT_TRUE(waitFor([this] { return running() == "mission"; })) << "the detail closes on its claim";
    EXPECT_NE(code(1), side);

    // The waits above watch a slot or a screen, not the balances, so a further second lets later
    // changes settle before the snapshot.
    pilot->wait(1);
    const Holdings played = holdings();
    // The client that played is destroyed first, so the second snapshot can come only from what
    // the new login brings.
    client.reset();
    worldsEntered = 0;
    ASSERT_NO_FATAL_FAILURE(openWorld());
    ASSERT_TRUE(waitFor([this] { return client->stores().mission().getData().has_value(); }));
    EXPECT_EQ(holdings(), played);
    // Six and two from the quests, three bought and one used.
    EXPECT_EQ(played.bag.at(2029), 10);
}

} // namespace
} // namespace vz::test
