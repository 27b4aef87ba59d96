#include "support/ClientStage.h"
#include "support/Totals.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "view/building/NodeTrain.h"

#include <string>

namespace vz::test {
namespace {

class TrainRoad : public ClientStage {
protected:
    void logIn() {
        worldsEntered = 0;
        open(Platform::android);
        ASSERT_TRUE(waitFor([this] { return worldsEntered == 1; }));
    }
    Totals totals() { return Totals::of(*client); }
    [[nodiscard]] const BuildingRecord& barracks() const { return *client->stores().building().getBuildingByPos(0); }
    std::int64_t shownPrice() {
        std::string text = dynamic_cast<const Label&>(*pilot->find("txt_cost")).text();
        std::erase(text, ',');
        return std::stoll(text);
    }

    /// Trains a newcomer's barracks of level 1 with the button, which trains 20 deckhands at a time for 61 food
    /// each, then logs in afresh and checks that the client had it right.
    void train(std::string_view button, bool paysTheShownGold) {
        ASSERT_NO_FATAL_FAILURE(logIn());
        const Totals before = totals();
        std::unique_ptr<NodeTrain> sheet = NodeTrain::create(*client, 0);
        ASSERT_NE(sheet, nullptr);
        Layer::addSelf(client->director(), std::move(sheet));
        pilot->wait(Pilot::FRAME);
        const std::int64_t price = shownPrice();
        ASSERT_TRUE(pilot->tap(button));
        ASSERT_TRUE(waitFor([this] { return pilot->find("panel_make") == nullptr; }));

        const Totals after = totals();
        EXPECT_EQ(after.food, before.food - 20 * 61);
        EXPECT_EQ(after.gold, before.gold - (paysTheShownGold ? price : 0));
        EXPECT_EQ(barracks().status, 2);
        // A barracks at work has no training sheet.
        EXPECT_EQ(NodeTrain::create(*client, 0), nullptr);

        client.reset();
        ASSERT_NO_FATAL_FAILURE(logIn());
        EXPECT_EQ(totals(), after);
    }
};

TEST_F(TrainRoad, TrainingForResourcesLeavesWhatAFreshLoginShows) {
    train("btn_make", false);
}

TEST_F(TrainRoad, TrainingAtOnceCostsTheShownGold) {
    train("btn_makeByMoney", true);
}

} // namespace
} // namespace vz::test
