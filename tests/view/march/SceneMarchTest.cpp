/*
 * Drives the march screen from its opening to the troops being booked as away. The tests pick a
 * target tile near the player, push the screen over the map and tap its buttons, then compare
 * labels, toasts and stores. A successful send brings the map back, so onMap serves as the sign
 * that the command was answered.
 */
#include "support/SeaStage.h"

#include "app/Strings.h"
#include "engine/scene/Label.h"
#include "view/march/SceneMarch.h"
#include "view/world/SceneWorld.h"
#include "view/world/World.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// A newcomer has 200 deckhands at home and a citadel of level 2, which sends up to 5,000 troops.
class MarchScreen : public SeaStage {
protected:
    SceneMarch& openMarch(int type, world::Tile target) {
        return push(SceneMarch::create(*client, type, target.x, target.y));
    }
    // Searches the running scene by wording, since the floating text is not looked up by a path.
    // The lambda is held in a std::function so that it can call itself on the children.
    [[nodiscard]] bool shownTextFloats(const std::string& wanted) const {
        bool found = false;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            if (label && label->text() == wanted) found = true;
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client->director().runningScene());
        return found;
    }
};

TEST_F(MarchScreen, OpensFilledAndRecordsAsAwayTheTroopsThatSailed) {
    const auto sea = near([](const WorldObject* object) { return object == nullptr; });
    ASSERT_TRUE(sea);
    const SceneMarch& screen = openMarch(world::MARCH_TYPE_CAMP, *sea);
    EXPECT_EQ(text("txt_armyNum"), "200/5,000");
    EXPECT_EQ(text("row_8001/txt_num"), "200");
    // Troop 8001 is the only kind aboard, so its speed alone gives the voyage time.
    const double speed = client->rules().troops.find(8001)->speed;
    EXPECT_EQ(text("txt_timeDown"), formatTime(world::getMarchTime(screen.distance(), speed)));
    EXPECT_EQ(text("txt_energy"), said(Text::energyCost) + "5");

    ASSERT_TRUE(pilot->tap("btn_go"));
    ASSERT_TRUE(waitFor([this] { return onMap(); })) << testing::PrintToString(toasts);
    const auto& away = client->stores().arms().getMarchArmy();
    ASSERT_EQ(away.size(), 1U);
    EXPECT_EQ(away[0].aid, 8001);
    EXPECT_EQ(away[0].num, 200);
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(MarchScreen, TheTroopsRecordedAsAwayAreThoseOfTheCommandAnswered) {
    const auto sea = near([](const WorldObject* object) { return object == nullptr; });
    ASSERT_TRUE(sea);
    openMarch(world::MARCH_TYPE_CAMP, *sea);
    // The rows show all 200 by the time the answer to a command that sent 120 comes.
    const GoMarch command{world::MARCH_TYPE_CAMP, sea->x, sea->y, {{8001, 120}}};
    const GoMarch::Answer answer;
    // Stands in for the server: the answer is dispatched together with the command it belongs to,
    // and the 120 can come only from that command. The cast makes the temporary addressable; it
    // lives until the end of this statement, as long as dispatch runs.
    client->events().dispatch(typeid(GoMarch::Answer), std::addressof(static_cast<const Received&>(
                                                           Received{.body = &answer, .request = &command})));
    pilot->wait(Pilot::FRAME);
    EXPECT_TRUE(onMap());
    const auto& away = client->stores().arms().getMarchArmy();
    ASSERT_EQ(away.size(), 1U);
    EXPECT_EQ(away[0].num, 120);
}

TEST_F(MarchScreen, SendsNothingWithoutTroopsOrWithoutEnergy) {
    const auto monster = nearObject(world::OBJECT_MONSTER_1);
    ASSERT_TRUE(monster);
    // One less than the 5 an attack costs.
    client->stores().user().updateEnergy(4);
    openMarch(world::MARCH_TYPE_ATTACK_MONSTER, *monster);
    ASSERT_TRUE(pilot->tap("btn_go"));
    // All 200 troops start out chosen, so this tap clears them. Energy is still short at the
    // second go, yet the toast is about troops: that check comes first.
    ASSERT_TRUE(pilot->tap("btn_quickChoose"));
    ASSERT_TRUE(pilot->tap("btn_go"));
    pilot->wait(0.5);
    EXPECT_THAT(toasts, ElementsAre(said(Text::notEnoughEnergy), said(Text::noTroopsChosen)));
    EXPECT_FALSE(onMap());
    EXPECT_THAT(client->stores().arms().getMarchArmy(), testing::IsEmpty());
}

TEST_F(MarchScreen, AMonsterAttackSpendsEnergyAndShowsItOverTheMapBackAtTheCastle) {
    const auto monster = nearObject(world::OBJECT_MONSTER_1);
    ASSERT_TRUE(monster);
    const int energy = client->stores().user().getEnergy();
    ASSERT_GE(energy, 5);
    // Taken while the map is still the running scene; once the march screen is pushed, the cast
    // would meet the wrong scene.
    auto& map = dynamic_cast<SceneWorld&>(*client->director().runningScene()).world();
    openMarch(world::MARCH_TYPE_ATTACK_MONSTER, *monster);
    // Moves the view away from the castle, so that finding it there at the end shows that the send
    // brought it back.
    client->map()->jumpTo(monster->x + 20, monster->y);
    ASSERT_TRUE(pilot->tap("btn_go"));
    ASSERT_TRUE(waitFor([this] { return onMap(); }));
    EXPECT_EQ(client->stores().user().getEnergy(), energy - 5);
    EXPECT_TRUE(shownTextFloats(client->texts().format<Text::energySpent>(5)));
    const world::Tile castle = client->stores().world().getCoordinate();
    EXPECT_EQ(map.getTile().x, castle.x);
    EXPECT_EQ(map.getTile().y, castle.y);
}

} // namespace
} // namespace vz::test
