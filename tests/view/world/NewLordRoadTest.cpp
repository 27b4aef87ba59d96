#include "support/SeaStage.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/ListView.h"
#include "view/effect/PopupLevelUp.h"
#include "view/main/NodeAfterBuild.h"
#include "view/world/TipLayer.h"
#include "view/world/World.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vz::test {
namespace {

constexpr int CASTLE_GOAL = 5;
/// The speed-ups for building jobs that a new lord holds or earns on the road, the longest first.
constexpr std::array BUILDING_SPEED_UPS{2003, 2021, 2007, 2002};

/// A new lord follows the main quests from the quest line over the map until his citadel stands at level 5: he
/// builds on the slot that each build quest shows, raises what each upgrade quest opens, trains what the training
/// quest asks, shortens the long jobs with the speed-ups he holds, ends the short ones for nothing, and claims
/// every reward from the quest line.
class NewLordRoad : public SeaStage {
protected:
    [[nodiscard]] World& map() const { return dynamic_cast<SceneWorld&>(*client->director().rootScene()).world(); }
    [[nodiscard]] const TaskSlots& quests() const { return *client->stores().mission().getData(); }
    [[nodiscard]] int mainQuest() const { return quests().task[0].value_or(0); }
    [[nodiscard]] bool mainReady() const { return quests().status[0].value_or(0) == 1; }
    [[nodiscard]] const BuildingRecord* at(int pos) const { return client->stores().building().getBuildingByPos(pos); }
    [[nodiscard]] int castleLevel() const { return at(BuildingProxy::MAIN_SLOT)->lv; }

    /// A level-up celebration takes the first tap after it may be closed, as it does a finger's.
    void dismissCelebration() {
        const auto celebrating = [this] {
            const auto& layers = client->director().runningScene()->children();
            return std::ranges::any_of(
                layers, [](const auto& layer) { return dynamic_cast<const PopupLevelUp*>(layer.get()) != nullptr; });
        };
        if (!celebrating()) return;
        pilot->wait(PopupLevelUp::BLOCKED_SECONDS + 0.1);
        ASSERT_EQ(pilot->handle(R"({"do":"tap","at":[320,400]})"), R"({"ok":true})");
        ASSERT_TRUE(waitFor([&] { return !celebrating(); }, 1));
    }
    void tapQuestLine() {
        ASSERT_NO_FATAL_FAILURE(dismissCelebration());
        ASSERT_TRUE(pilot->tap("node_footer/btn_worldMission"));
        pilot->wait(0.3);
    }
    /// A tap on the slot's tile, as a finger gives it.
    void touchSlot(int pos) {
        const world::Tile castle = world().getCoordinate();
        ASSERT_EQ(
            pilot->handle(fmt::format(R"({{"do":"tap","tile":[{},{}]}})", castle.x + pos % 3, castle.y + pos / 3)),
            R"({"ok":true})");
        pilot->wait(0.3);
    }
    void ring(int pos, std::string_view icon) {
        ASSERT_NO_FATAL_FAILURE(touchSlot(pos));
        ASSERT_TRUE(pilot->tap(icon)) << icon;
        pilot->wait(0.3);
    }

    /// Shortens the slot's job with speed-ups from the bag until it may end for nothing, then ends it so.
    void finishJob(int pos, int lv) {
        const auto left = [this, pos] { return at(pos)->end_time - client->stores().system().getServerTime(); };
        while (at(pos)->status == BuildingProxy::UPGRADING && left() >= NodeAfterBuild::FREE_BELOW) {
            const auto held = std::ranges::find_if(
                BUILDING_SPEED_UPS, [this](int gid) { return client->stores().goods().getGoodsNum(gid) > 0; });
            const std::int64_t before = at(pos)->end_time;
            if (held == BUILDING_SPEED_UPS.end()) {
                // The bag is spent: the rest is bought with gold, which the quests' rewards have brought.
                ASSERT_NO_FATAL_FAILURE(ring(pos, "icon_goldsu"));
                ASSERT_TRUE(pilot->tap("btn_buyUse")) << "for " << left() << " s";
                ASSERT_TRUE(waitFor([&] { return at(pos)->lv == lv; })) << testing::PrintToString(toasts);
                break;
            }
            ASSERT_NO_FATAL_FAILURE(ring(pos, "icon_itemsu"));
            const std::string row = fmt::format("item_{}", *held);
            ASSERT_NO_FATAL_FAILURE(swipeIntoView("list_speedUp", row));
            ASSERT_TRUE(pilot->tap(row + "/btn_use"));
            ASSERT_TRUE(waitFor([&] { return at(pos)->lv == lv || at(pos)->end_time < before; }));
            // The list closes by itself once the job is done; otherwise the player leaves it.
            pilot->wait(0.3);
            if (pilot->find("speedUpByGoods")) {
                ASSERT_TRUE(pilot->tap("speedUpByGoods/node_header/btn_back"));
                pilot->wait(0.3);
            }
        }
        if (at(pos)->lv < lv) {
            ASSERT_NO_FATAL_FAILURE(touchSlot(pos));
        }
        ASSERT_TRUE(waitFor([&] { return at(pos)->lv == lv && at(pos)->status == BuildingProxy::IDLE; }))
            << testing::PrintToString(toasts);
    }

    /// Swipes the list, a finger's length at a time, until the row lies in sight far enough to be tapped, as a
    /// player brings a row into sight.
    void swipeIntoView(std::string_view list, const std::string& row) {
        const auto* view = found<ListView>(list);
        ASSERT_NE(view, nullptr) << list;
        const Rect box = view->worldBox();
        const double middle = box.y + box.height / 2;
        for (int swipe = 0; swipe < 4; ++swipe) {
            const Node* shown = pilot->find(row);
            ASSERT_NE(shown, nullptr) << row;
            const double off = middle - (shown->worldBox().y + shown->worldBox().height / 2);
            if (std::abs(off) < box.height / 2 - shown->worldBox().height / 4) return;
            const double shift = std::clamp(off, -box.height * 0.8, box.height * 0.8);
            ASSERT_EQ(pilot->handle(fmt::format(R"({{"do":"drag","from":[320,{}],"to":[320,{}]}})", middle - shift / 2,
                                                middle + shift / 2)),
                      R"({"ok":true})");
            pilot->wait(0.5);
        }
        FAIL() << row << " does not come into sight";
    }

    /// The quest line opens the ring menu of a free slot; the building list there raises the quest's building.
    void build(int bid) {
        ASSERT_NO_FATAL_FAILURE(tapQuestLine());
        ASSERT_TRUE(waitFor([this] { return map().tip() != nullptr; }, 2));
        ASSERT_EQ(map().tip()->key(), "castle_self_empty");
        const int pos = *map().tip()->slot();
        ASSERT_TRUE(pilot->tap("icon_build"));
        pilot->wait(0.5);
        const std::string row = fmt::format("building_{}", bid);
        ASSERT_NO_FATAL_FAILURE(swipeIntoView("list_putMyCages", row));
        ASSERT_TRUE(pilot->tap(row));
        pilot->wait(0.5);
        ASSERT_TRUE(pilot->tap("btn_confirm")) << testing::PrintToString(toasts);
        ASSERT_TRUE(waitFor([&] { return at(pos) != nullptr; })) << testing::PrintToString(toasts);
        EXPECT_EQ(at(pos)->bid, bid);
        ASSERT_NO_FATAL_FAILURE(finishJob(pos, 1));
    }

    /// The quest line opens the upgrade sheet of the quest's building.
    void upgrade(int bid) {
        const std::optional<int> pos = client->stores().building().getMaxLevelBuildByBid(bid);
        ASSERT_TRUE(pos.has_value()) << bid;
        const int lv = at(*pos)->lv;
        ASSERT_NO_FATAL_FAILURE(tapQuestLine());
        ASSERT_TRUE(pilot->tap("btn_up"));
        ASSERT_TRUE(waitFor([&] { return at(*pos)->status == BuildingProxy::UPGRADING; }))
            << testing::PrintToString(toasts);
        ASSERT_NO_FATAL_FAILURE(finishJob(*pos, lv + 1));
    }

    /// The quest line opens the training sheet; the order is hurried with gold and the troops come home.
    void train(int aid) {
        const std::optional<int> pos = client->stores().building().getCanTrainBuildByArmy(aid);
        ASSERT_TRUE(pos.has_value()) << aid;
        ASSERT_NO_FATAL_FAILURE(tapQuestLine());
        ASSERT_TRUE(pilot->tap("btn_make"));
        ASSERT_TRUE(waitFor([&] { return at(*pos)->status == BuildingProxy::WORKING; }))
            << testing::PrintToString(toasts);
        ASSERT_NO_FATAL_FAILURE(ring(*pos, "icon_goldsu"));
        ASSERT_TRUE(pilot->tap("btn_buyUse"));
        ASSERT_TRUE(waitFor([this] { return pilot->find("btn_buyUse") == nullptr; }));
        pilot->wait(0.5);
        ASSERT_NO_FATAL_FAILURE(touchSlot(*pos));
        ASSERT_TRUE(waitFor([&] { return at(*pos)->status == BuildingProxy::IDLE; })) << testing::PrintToString(toasts);
    }

    /// Claims the main quest's reward from the quest line, and sees the line move on to the next quest.
    void claim() {
        const int code = mainQuest();
        ASSERT_TRUE(waitFor([this] { return mainReady(); })) << code << " did not become ready";
        ASSERT_NO_FATAL_FAILURE(tapQuestLine());
        ASSERT_TRUE(waitFor([&] { return mainQuest() != code; })) << code << " was not claimed";
        const auto& line = client->rules().mainQuests.rows();
        EXPECT_EQ(mainQuest(), std::next(line.find(code))->first) << "the main line goes on in its order";
    }
};

TEST_F(NewLordRoad, TheMainQuestsLeadByTapsToACitadelOfLevelFiveAndAFreshLoginShowsWhatThePlayerSaw) {
    ASSERT_TRUE(waitFor([this] { return client->stores().mission().getData().has_value(); }));
    std::vector<int> followed;
    while (castleLevel() < CASTLE_GOAL || mainReady()) {
        const QuestRow* quest = client->rules().mainQuests.find(mainQuest());
        ASSERT_NE(quest, nullptr) << mainQuest();
        followed.push_back(quest->code);
        if (!mainReady()) {
            switch (quest->type) {
            case QuestRow::build: ASSERT_NO_FATAL_FAILURE(build(quest->para1)); break;
            case QuestRow::upgrade:
                // The quest line opens the sheet again for every level still wanted.
                for (int level = 0; level < quest->para2 && !mainReady(); ++level) {
                    ASSERT_NO_FATAL_FAILURE(upgrade(quest->para1));
                }
                break;
            case QuestRow::train:
                // An order holds no more than the building's level allows: the player trains until the count is met.
                for (int order = 0; order < quest->para2 && !mainReady(); ++order) {
                    ASSERT_NO_FATAL_FAILURE(train(quest->para1));
                }
                break;
            default: FAIL() << "quest " << quest->code << " of type " << quest->type << " is not on the road";
            }
        }
        ASSERT_NO_FATAL_FAILURE(claim());
    }
    EXPECT_THAT(followed, testing::ElementsAre(1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1120));
    EXPECT_EQ(client->stores().user().getCastleLevel(), CASTLE_GOAL);
    const auto* badge = dynamic_cast<const Label*>(map().find("levelBg/txt_level"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), "5") << "the castle's badge shows the level it reached";

    const Totals played = totals();
    ASSERT_NO_FATAL_FAILURE(logInAfresh());
    EXPECT_EQ(totals(), played);
}

} // namespace
} // namespace vz::test
