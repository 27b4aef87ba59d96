/*
 * Runs the sheet that turns one building into another kind against the local server. A test sets
 * the stores to the state it needs, opens the sheet on the running scene and works it with the
 * pilot. Paging picks the target kind, btn_remould asks for confirmation, and btn_buyUse in that
 * popup sends the change. Several tests lay another scene over the sheet and take it off again,
 * because coming back is when the sheet reads the stores anew.
 */
#include "support/ClientStage.h"

#include "engine/input/Key.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBox.h"
#include "model/BuildingProxy.h"
#include "protocol/CastleMessages.h"
#include "view/building/NodeTransform.h"
#include "view/goods/SceneResource.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A newcomer's castle on the local server: barracks (kind 3) at level 1 in slot 0, the citadel at level 2 in
/// slot 4, 60,000 of each resource and 5,000 gold.
class TransformSheet : public ClientStage {
protected:
    static constexpr int BARRACKS = 0;

    void SetUp() override {
        open(Platform::android);
        // The stores are filled by the login, so no test may touch them before the world is
        // entered.
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    }

    // Gives null when the slot allows no change. Otherwise the scene takes ownership and the
    // pointer lasts until the sheet closes; a frame passes so that its widgets can be found.
    NodeTransform* openSheet(int pos) {
        auto sheet = NodeTransform::create(*client, pos);
        if (!sheet) return nullptr;
        NodeTransform& shown = client->director().runningScene()->addChild(std::move(sheet), 3);
        pilot->wait(Pilot::FRAME);
        return &shown;
    }

    [[nodiscard]] bool sheetShown() const { return pilot->find("btn_remould") != nullptr; }
    // The confirming popup is recognised by its buy button.
    [[nodiscard]] bool asked() const { return pilot->find("btn_buyUse") != nullptr; }
    [[nodiscard]] std::string text(std::string_view path) const {
        auto* label = dynamic_cast<TextBox*>(pilot->find(path));
        return label ? label->text() : "(none)";
    }
    /// Each requirement row's amount and whether it is met, top to bottom.
    [[nodiscard]] std::vector<std::string> rows() const {
        std::vector<std::string> found;
        // A std::function, because the lambda calls itself for the children. It visits a node
        // before its children and siblings in order, so a row's amount has to come before its
        // mark: the mark is appended to the last string found.
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            const std::string path = Pilot::pathOf(node);
            if (const auto* label = dynamic_cast<const TextBox*>(&node);
                label && path.ends_with("list_need/txt_need")) {
                found.push_back(label->text());
            }
            if (const auto* mark = dynamic_cast<const ImageView*>(&node); mark && path.ends_with("img_complete")) {
                // The picture is the sole sign of a met requirement; a picture other than the yes
                // mark reads as short.
                found.back() += mark->picture() == "ui/building_upNeedYes.png" ? " met" : " short";
            }
            for (const auto& child : node.children()) walk(*child);
        };
        walk(*client->director().runningScene());
        return found;
    }
    [[nodiscard]] std::string name(int bid) const {
        // The kind must be in the building table, as the result of find is used unchecked.
        return std::string(client->texts().get(client->rules().buildings.find(bid)->name));
    }
    [[nodiscard]] std::string said(Text id) const { return std::string(client->texts()[id]); }

    UserProxy& user() { return client->stores().user(); }
    BuildingProxy& castle() { return client->stores().building(); }
};

TEST_F(TransformSheet, ThePagesOfferEveryOtherKindButTheCitadelAndTheAcademy) {
    struct Case {
        int bid;
        std::vector<int> targets;
    };
    // Kind 9 is the academy, which can itself be changed but is not on offer, like the citadel,
    // kind 1. A building's own kind is left out too, so 3 appears only in the second list.
    const Case cases[] = {{3, {2, 4, 5, 6, 7, 8, 10}}, {9, {2, 3, 4, 5, 6, 7, 8, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        // Changes the client's record alone, which is enough here because no request is sent.
        castle().updateBuilding({.pos = BARRACKS, .bid = c.bid, .lv = 1});
        NodeTransform* sheet = openSheet(BARRACKS);
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->targetCount(), c.targets.size());
        EXPECT_EQ(text("txt_buildingNameNow"), name(c.bid));
        EXPECT_EQ(text("txt_buildingNameRemould"), name(c.targets.front()));
        // Back from the first page and on from the last go nowhere; each page between names its kind.
        ASSERT_TRUE(pilot->tap("btn_prev"));
        pilot->wait(0.5);
        EXPECT_EQ(sheet->target(), c.targets.front());
        // The first target was checked as the sheet opened, so the walk starts at the second.
        for (const int target : std::span(c.targets).subspan(1)) {
            ASSERT_TRUE(pilot->tap("btn_next"));
            pilot->wait(0.5);
            EXPECT_EQ(sheet->target(), target);
            EXPECT_EQ(text("txt_buildingNameRemould"), name(target));
        }
        ASSERT_TRUE(pilot->tap("btn_next"));
        pilot->wait(0.5);
        EXPECT_EQ(sheet->target(), c.targets.back());
        // The next turn opens a sheet with the same widget names, and a lookup must not land on
        // this one.
        sheet->removeFromParent();
    }
    EXPECT_EQ(NodeTransform::create(*client, 4), nullptr) << "the citadel stays what it is";
}

TEST_F(TransformSheet, ALevelOneBuildingChangesForFiftyGold) {
    NodeTransform* sheet = openSheet(BARRACKS);
    ASSERT_NE(sheet, nullptr);
    EXPECT_THAT(rows(), testing::ElementsAre("0 met", "0 met"));
    EXPECT_EQ(text("txt_levelNow"), "Lv.1");
    EXPECT_EQ(text("txt_levelRemould"), "Lv.1");
    // The price is 50 gold per level: 50 here, and 350 for level 7 in the next test.
    EXPECT_EQ(text("btn_remould/txt_price"), "50");
    // Moves from kind 2 to kind 4, since 3 is the building's own; hence name(4) in the question
    // below.
    ASSERT_TRUE(pilot->tap("btn_next"));
    pilot->wait(0.5);
    ASSERT_TRUE(pilot->tap("btn_remould"));
    ASSERT_TRUE(asked());
    EXPECT_EQ(text("txt_content"), client->texts().format<Text::transformPrice>("50", name(3), name(4)));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    // The sheet closes once the change has gone through, so the gold is read after that.
    ASSERT_TRUE(waitFor([this] { return !sheetShown(); }));
    EXPECT_EQ(user().getGold(), 5000 - 50);
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(TransformSheet, GoldBelowThePriceGreysTheButtonUntilTheSheetComesBack) {
    castle().updateBuilding({.pos = BARRACKS, .bid = 3, .lv = 7});
    // 300 gold is 50 less than level 7 asks, while the resources are plentiful, so gold alone
    // holds the button back.
    user().updateGold(300);
    ASSERT_TRUE(openSheet(BARRACKS));
    EXPECT_EQ(text("btn_remould/txt_price"), "350");
    // The sixth level of a barracks costs food and stone alone: a row of nothing ends the list.
    EXPECT_THAT(rows(), testing::ElementsAre("12.9K met", "12.9K met"));
    user().updateGold(1000);
    ASSERT_TRUE(pilot->tap("btn_remould"));
    EXPECT_FALSE(asked()) << "the gold is judged as the sheet opens";
    // Covering the scene and uncovering it makes the sheet judge the gold again, now 1,000 against
    // 350. The frame after each step lets the switch take effect.
    client->director().push(std::make_unique<Scene>());
    pilot->wait(Pilot::FRAME);
    client->director().pop();
    pilot->wait(Pilot::FRAME);
    ASSERT_TRUE(pilot->tap("btn_remould"));
    EXPECT_TRUE(asked());
}

TEST_F(TransformSheet, AShortfallIsBoughtOnThePackScreenAndIsGoneOnReturn) {
    castle().updateBuilding({.pos = BARRACKS, .bid = 3, .lv = 7});
    // Stone is the first row, so the first mark turns to short and the food row stays met.
    user().updateStone(100);
    ASSERT_TRUE(openSheet(BARRACKS));
    EXPECT_THAT(rows(), testing::ElementsAre("12.9K short", "12.9K met"));
    ASSERT_TRUE(pilot->tap("btn_remould"));
    EXPECT_THAT(toasts, testing::ElementsAre(said(Text::shortOfResources)));
    EXPECT_FALSE(asked());

    ASSERT_TRUE(pilot->tap("btn_jumpTo"));
    pilot->wait(Pilot::FRAME);
    auto* packs = dynamic_cast<SceneResource*>(client->director().runningScene());
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->tab(), SceneResource::stone);
    // Stands for a purchase: the store changes while the pack screen covers the sheet.
    user().updateStone(50000);
    pilot->press(Key::back);
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_shiNum"), "50.0K");
    EXPECT_THAT(rows(), testing::ElementsAre("12.9K met", "12.9K met"));
    ASSERT_TRUE(pilot->tap("btn_remould"));
    EXPECT_TRUE(asked());
}

TEST_F(TransformSheet, ASheetWhoseBuildingChangedMeanwhileCloses) {
    ASSERT_TRUE(openSheet(BARRACKS));
    client->director().push(std::make_unique<Scene>());
    pilot->wait(Pilot::FRAME);
    // A building at work cannot be changed, so the sheet has to go when it is uncovered.
    castle().updateBuilding({.pos = BARRACKS, .bid = 3, .lv = 1, .status = BuildingProxy::WORKING});
    client->director().pop();
    pilot->wait(Pilot::FRAME);
    EXPECT_FALSE(sheetShown());
}

TEST_F(TransformSheet, ARefusedChangeLeavesTheSheetAndTheStoresAsTheyWere) {
    // The barracks goes to work on the server behind the client's back: there is no map here to hear it.
    client->request().send(TrainTroops{BARRACKS, 8001, 20});
    // Gives the server time to start the training before the change is asked for.
    pilot->wait(0.5);
    ASSERT_TRUE(openSheet(BARRACKS));
    ASSERT_TRUE(pilot->tap("btn_remould"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return !toasts.empty(); }));
    EXPECT_THAT(toasts, testing::ElementsAre(said(Text::requirementsNotMet)));
    EXPECT_TRUE(sheetShown());
    // Kind and gold must not be altered ahead of the answer, or a refusal would leave the client
    // out of step with the server.
    EXPECT_EQ(castle().getBuildingByPos(BARRACKS)->bid, 3);
    EXPECT_EQ(user().getGold(), 5000);
}

} // namespace
} // namespace vz::test
