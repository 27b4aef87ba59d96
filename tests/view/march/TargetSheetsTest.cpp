/*
 * Tests the sheets that open over the map for a target: monsters, castles to scout, resource isles
 * and drifts. Most tests hand a WorldObject to a sheet's create, show the sheet as a layer and
 * read its labels and pictures by path; one goes through the map's own touch handling instead. The
 * gathering tests choose start and end times around the server's clock, so that the amounts come
 * out as round numbers. Closing is checked by a named node no longer being found.
 */
#include "support/SeaStage.h"

#include "app/Received.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "model/SystemProxy.h"
#include "protocol/MarchMessages.h"
#include "view/march/PopupDrift.h"
#include "view/march/PopupMonster.h"
#include "view/march/PopupResourceInfo.h"
#include "view/march/PopupScout.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::AnyOf;

class TargetSheets : public SeaStage {
protected:
    // A create that declined passes through as nullptr, so callers can assert on the result. The
    // director's layer takes ownership, and the pointer returned is good only while the sheet is
    // open.
    template <class T>
    T* show(std::unique_ptr<T> sheet) {
        if (!sheet) return nullptr;
        T* shown = Layer::addSelf(client->director(), std::move(sheet));
        pilot->wait(Pilot::FRAME);
        return shown;
    }
    // As "(none)" is no picture's path, a missing image fails the comparison instead of crashing.
    [[nodiscard]] std::string picture(std::string_view path) const {
        const auto* image = found<ImageView>(path);
        return image ? image->picture() : "(none)";
    }
    [[nodiscard]] std::int64_t now() const { return client->stores().system().getServerTime(); }
    [[nodiscard]] bool shown(std::string_view path) const { return pilot->find(path) != nullptr; }

    /// An own timber isle of 1,000 units whose fleet began gathering two minutes ago.
    [[nodiscard]] WorldObject ownIsle() const {
        return {.oid = world::OBJECT_METAL,
                .x = 400,
                .y = 400,
                .size = 1,
                .uid = client->stores().user().getUid().value_or(0),
                .lv = 3,
                .value = 1000,
                .mid = 0};
    }
    // The boost began 10 s ago, so endTime alone decides whether it still works: now() - 1 makes
    // it spent, now() + 3 leaves it three seconds.
    void boost(double value, std::int64_t endTime) {
        client->stores().buffs().updateBuff({.bid = 81, .value = value, .begin_time = now() - 10, .end_time = endTime});
    }
};

TEST_F(TargetSheets, AMonsterShowsItsLevelsRowAndItsAttackOpensTheMarchScreen) {
    const auto tile = nearObject(world::OBJECT_MONSTER_1);
    ASSERT_TRUE(tile);
    WorldObject monster = *world().getObject(tile->x, tile->y);
    // The level is fixed so that the picture and rewards expected below do not depend on which
    // monster happens to be near.
    monster.lv = 1;
    ASSERT_TRUE(show(PopupMonster::create(*client, monster)));
    EXPECT_EQ(text("txt_monsterTitle"), std::string(client->texts().get(10960)) + " Lv. 1");
    EXPECT_EQ(picture("img_monster"), "monster/1102.png");
    // Either of two notes may be shown, so the test accepts both.
    EXPECT_THAT(text("txt_monsterNote"),
                AnyOf(std::string(client->texts().get(11121)), std::string(client->texts().get(11122))));
    // Goods ids in the order of the slots, which are numbered from 1, hence the slot - 1 below.
    const int rewards[] = {2002, 2122, 2091, 2121};
    for (int slot = 1; slot <= 4; ++slot) {
        const GoodsRow& goods = *client->rules().goods.find(rewards[slot - 1]);
        EXPECT_EQ(picture(fmt::format("img_item0{}", slot)), fmt::format("goods/{}.png", goods.icon));
        EXPECT_EQ(text(fmt::format("txt_awardsTitle0{}", slot)), client->texts().get(goods.name));
    }
    ASSERT_TRUE(pilot->tap("btn_attack"));
    EXPECT_EQ(client->director().runningScene()->name(), "march");
    // The march screen lies on top of the map, which is still beneath it, and the sheet is gone.
    EXPECT_EQ(client->director().depth(), 2U);
    EXPECT_FALSE(shown("txt_monsterTitle"));

    // No sheet is made for a level the rules have no monster for.
    EXPECT_EQ(PopupMonster::create(*client, {.oid = world::OBJECT_MONSTER_1, .lv = 99}), nullptr);
}

TEST_F(TargetSheets, AScoutSheetNamesTheOwnerAndSendsScoutsOfTheTargetsKind) {
    EXPECT_EQ(PopupScout::scoutTypeOf({.oid = world::OBJECT_CASTLE}), world::MARCH_TYPE_SCOUT_CASTLE);
    EXPECT_EQ(PopupScout::scoutTypeOf({.oid = world::OBJECT_CAMP}), world::MARCH_TYPE_SCOUT_CAMP);
    // An isle is scouted with the same march type as a camp.
    EXPECT_EQ(PopupScout::scoutTypeOf({.oid = world::OBJECT_OIL}), world::MARCH_TYPE_SCOUT_CAMP);

    // Takes only a castle of another player that is not under protection, judged by the castle's
    // value.
    const auto tile = near([this](const WorldObject* object) {
        return object && object->oid == world::OBJECT_CASTLE && object->uid != client->stores().user().getUid() &&
               !world::castleProtected(static_cast<int>(object->value));
    });
    ASSERT_TRUE(tile);
    const WorldObject castle = *world().getObject(tile->x, tile->y);
    std::optional<MarchRecord> sent;
    // The listener writes to sent by reference. Being declared after it, the subscription is
    // destroyed first and cannot write to a variable that is gone.
    const Subscription heard = listenTo<MarchUpdated>(client->events(), [&](const MarchUpdated& update) {
        if (const auto* march = std::get_if<MarchRecord>(&update.march)) sent = *march;
    });
    ASSERT_TRUE(show(PopupScout::create(*client, castle)));
    EXPECT_EQ(text("txt_title"), said(Text::recon));
    // The question is empty when the sheet opens and is filled in later, so the test waits for it
    // before reading.
    ASSERT_TRUE(waitFor([this] { return !text("txt_content").empty(); }));
    EXPECT_THAT(text("txt_content"), testing::EndsWith(said(Text::castleTarget) + "?"));
    ASSERT_TRUE(pilot->tap("btn_confirm"));
    EXPECT_FALSE(shown("txt_content"));
    ASSERT_TRUE(waitFor([&] { return sent.has_value(); })) << testing::PrintToString(toasts);
    EXPECT_EQ(sent->type, world::MARCH_TYPE_SCOUT_CASTLE);
    EXPECT_EQ(sent->to_x, castle.x);
}

TEST_F(TargetSheets, APlainIsleSheetSaysWhatTheIsleHolds) {
    struct Case {
        int oid;
        const char* picture;
        Text title;
        Text info;
    };
    for (const Case& c :
         {Case{world::OBJECT_METAL, "ui/img_resourceInfoWood.png", Text::timberIsle, Text::timberIsleInfo},
          Case{world::OBJECT_OIL, "ui/img_resourceInfoStone.png", Text::quarryIsle, Text::quarryIsleInfo}}) {
        // Given only the object, without a gathering start, create makes the plain sheet. It is
        // closed before the next case, so that the paths do not find the earlier one.
        PopupResourceInfo* sheet = show(PopupResourceInfo::create(*client, {.oid = c.oid}));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(picture("img_resourceInfo"), c.picture);
        EXPECT_EQ(text("txt_title"), said(c.title));
        EXPECT_EQ(text("txt_info"), said(c.info));
        ASSERT_TRUE(pilot->tap("btn_close"));
        EXPECT_FALSE(shown("img_resourceInfo"));
    }
    EXPECT_EQ(PopupResourceInfo::create(*client, {.oid = world::OBJECT_MONSTER_1}), nullptr);
}

TEST_F(TargetSheets, TheGatheringSheetCountsAtThePlainRateWithoutAWorkingBoost) {
    // This boost ran out a second ago and must not count. At 3,000 an hour, 120 s bring 3,000 *
    // 120 / 3,600 = 100 units, which leaves 900 of the 1,000.
    boost(0.5, now() - 1);
    ASSERT_TRUE(show(PopupResourceInfo::create(*client, ownIsle(), now() - 120, 5)));
    EXPECT_EQ(text("txt_coordinate"), "x:400 y:400");
    EXPECT_EQ(text("txt_title"), client->texts().format<Text::metalPoint>(3));
    EXPECT_EQ(text("txt_speedNum"), "3,000/h");
    EXPECT_EQ(text("txt_gatherNum"), "100");
    EXPECT_EQ(text("txt_totalNum"), "900");
    EXPECT_TRUE(shown("btn_timeBuff"));
    EXPECT_FALSE(shown("txt_boost"));

    // The troops at work, two to a row, the last row of an odd list on its left.
    const GetResourceArmy::Answer army{{{8001, 10}, {8002, 20}, {8011, 30}}};
    // The list of troops comes in an answer of its own after the sheet is open, here dispatched by
    // hand. The cast makes the temporary's address available for the length of the call.
    client->events().dispatch(typeid(GetResourceArmy::Answer),
                              std::addressof(static_cast<const Received&>(Received{.body = &army})));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(found<ListView>("list_army")->itemCount(), 2U);
    EXPECT_EQ(text("troop_2/txt_num"), "30");
    EXPECT_EQ(found<LayoutRoot>("troop_2")->position().x, 10);
    EXPECT_GT(found<LayoutRoot>("troop_1")->position().x, 240);
}

TEST_F(TargetSheets, AWorkingBoostAddsToTheRateAndClosesTheSheetWhenItRunsOut) {
    // Half of 3,000 adds 1,500 an hour. At 4,500 an hour the 120 s give 150 units: the boosted
    // rate is applied to the whole time gathered.
    boost(0.5, now() + 3);
    ASSERT_TRUE(show(PopupResourceInfo::create(*client, ownIsle(), now() - 120, 5)));
    EXPECT_EQ(text("txt_boost"), "+1500/h");
    EXPECT_EQ(text("txt_gatherNum"), "150");
    EXPECT_EQ(text("txt_timeBuffNum"), SystemProxy::format(3));
    EXPECT_FALSE(shown("btn_timeBuff"));
    // The boost has 3 s to run, and the limit of 5 leaves room for the sheet to notice.
    ASSERT_TRUE(waitFor([this] { return !shown("txt_boost"); }, 5));
}

TEST_F(TargetSheets, AnIsleGatheredEmptyClosesItsSheetAtTheNextSecond) {
    WorldObject isle = ownIsle();
    // After 100 units gathered one is left. At 3,000 an hour a unit takes 1.2 s, so the isle is
    // empty well within the 3 s allowed.
    isle.value = 101;
    ASSERT_TRUE(show(PopupResourceInfo::create(*client, isle, now() - 120, 5)));
    EXPECT_EQ(text("txt_totalNum"), "1");
    ASSERT_TRUE(waitFor([this] { return !shown("txt_totalNum"); }, 3));
}

TEST_F(TargetSheets, TheMapOpensAMonstersSheetAndTheRingMenuSendsAFleetToOpenSea) {
    auto& map = dynamic_cast<SceneWorld&>(*client->director().runningScene());
    const auto monster = nearObject(world::OBJECT_MONSTER_1);
    ASSERT_TRUE(monster);
    // Touching a monster's tile opens its sheet directly, while the empty sea tile further down
    // brings up a ring menu, whose icon leads to the march screen.
    map.jumpAndTouch(monster->x, monster->y);
    pilot->wait(Pilot::FRAME);
    EXPECT_TRUE(shown("monster"));
    pilot->press(Key::back);
    pilot->wait(Pilot::FRAME);

    const auto sea = near([](const WorldObject* object) { return object == nullptr; });
    ASSERT_TRUE(sea);
    map.jumpAndTouch(sea->x, sea->y);
    pilot->wait(0.5);
    ASSERT_TRUE(pilot->tap("icon_occupy"));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(client->director().runningScene()->name(), "march");
}

TEST_F(TargetSheets, ADriftDimsTheMapUntilATap) {
    ASSERT_TRUE(show(PopupDrift::create({.oid = world::OBJECT_DRIFT_1})));
    EXPECT_TRUE(shown("drift"));
    // The tap goes to a point on the screen and not to a named button, and that is enough to close
    // the drift.
    pilot->tap(Vec2{320, 480});
    pilot->wait(Pilot::FRAME);
    EXPECT_FALSE(shown("drift"));
}

} // namespace
} // namespace vz::test
