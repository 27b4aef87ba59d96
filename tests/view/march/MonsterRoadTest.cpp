/*
 * Plays a whole monster hunt, from the march screen to the fleet's return, with a bought gale on
 * each leg, and checks that a fresh login shows the same totals. Pushed march updates keep fleet_
 * current, and both the waits and the next speed-up read it.
 */
#include "support/SeaStage.h"

#include "view/march/SceneMarch.h"
#include "view/march/SceneQuicken.h"

#include <gmock/gmock.h>

#include <map>

namespace vz::test {
namespace {

class MonsterRoad : public SeaStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeaStage::SetUp());
        listenToOwnFleet();
    }

    // Updates of other players' fleets arrive on the same event, so the uid decides which record
    // is kept. The newest one replaces the last.
    void listenToOwnFleet() {
        heard_ = listenTo<MarchUpdated>(client->events(), [this](const MarchUpdated& update) {
            const auto* march = std::get_if<MarchRecord>(&update.march);
            if (march && march->uid == client->stores().user().getUid()) fleet_ = *march;
        });
        home_ = listenTo<ArmyBack>(client->events(), [this](const ArmyBack&) { cameHome_ = true; });
    }

    /// Buys a gale for the fleet's present leg on the speed-up screen, which closes as the leg ends.
    void galeOn(const MarchRecord& leg) {
        push(SceneQuicken::create(*client, leg));
        ASSERT_TRUE(pilot->tap("item_2120/btn_buyUse"));
        ASSERT_TRUE(pilot->tap("btn_buyUse"));
        ASSERT_TRUE(waitFor([this] { return onMap(); })) << testing::PrintToString(toasts);
    }

    std::optional<MarchRecord> fleet_;
    bool cameHome_ = false;
    Subscription heard_;
    Subscription home_;
};

TEST_F(MonsterRoad, AHuntSpedOutAndHomeLeavesWhatAFreshLoginShows) {
    const auto monster = nearObject(world::OBJECT_MONSTER_1);
    ASSERT_TRUE(monster);
    const Totals before = totals();
    push(SceneMarch::create(*client, world::MARCH_TYPE_ATTACK_MONSTER, monster->x, monster->y));
    ASSERT_TRUE(pilot->tap("btn_go"));
    ASSERT_TRUE(waitFor([this] { return onMap() && fleet_; }));
    EXPECT_EQ(totals().energy, before.energy - SceneMarch::ATTACK_ENERGY);
    EXPECT_EQ(totals().away.at(8001), 200);

    ASSERT_NO_FATAL_FAILURE(galeOn(*fleet_));
    // The second gale needs the record of the way home, so the test waits for the push that turns
    // the fleet round before it reads fleet_ again.
    ASSERT_TRUE(waitFor([this] { return fleet_->action == world::MARCH_ACTION_BACK; }, 120));
    ASSERT_NO_FATAL_FAILURE(galeOn(*fleet_));
    ASSERT_TRUE(waitFor([this] { return cameHome_; }, 120));
    pilot->wait(0.5);

    const Totals after = totals();
    // Two gales at 1,000 gold, one for each leg.
    EXPECT_EQ(after.gold, before.gold - 2 * 1000);
    EXPECT_THAT(after.away, testing::IsEmpty());
    heard_ = {};
    home_ = {};
    ASSERT_NO_FATAL_FAILURE(logInAfresh());
    EXPECT_EQ(totals(), after);
}

} // namespace
} // namespace vz::test
