/*
 * Opens the fire popup over a stage with a hand-played server and checks its clock, bar and price,
 * then the dousing from the tap through the confirmation to the answer. The fire's end lives in
 * the world store, which open() sets before the popup is built and the answer sets to 0.
 */
#include "view/world/WorldStage.h"

#include "engine/platform/Audio.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBox.h"
#include "model/WorldProxy.h"
#include "view/base/Layer.h"
#include "view/island/PopupOnFire.h"

namespace vz::test {
namespace {

struct FirePopup : WorldStage {
    FirePopup() {
        link();
        // The scene takes the subscription, so the counting lasts beyond this constructor.
        scene->keep(client.events().subscribe<CityOnFire>([this](const CityOnFire&) { ++announced; }, scene));
    }

    void open(std::int64_t burnsFor) {
        stores.world().setOnFireTime(NOW + burnsFor);
        Layer::addSelf(client.director(), std::make_unique<PopupOnFire>(client));
        pilot.wait(Pilot::FRAME);
    }

    [[nodiscard]] std::string text(std::string_view path) {
        const auto* label = dynamic_cast<const TextBox*>(pilot.find(path));
        return label ? label->text() : "(none)";
    }
    [[nodiscard]] double burnt() {
        Node* node = pilot.find("img_progressBar");
        while (node && !dynamic_cast<ProgressBar*>(node)) node = node->parent();
        return node ? dynamic_cast<ProgressBar&>(*node).percent() : -1;
    }

    int announced = 0;
};

TEST_F(FirePopup, CountsTheFireDownAgainstFourHoursAndPricesTheDousingByTheCastle) {
    open(3600);
    EXPECT_EQ(text("txt_barText"), "00:59:59");
    // The full fire is 14400 seconds, so with 3600 left 10800 / 14400 = 75 percent is burnt. The
    // frame that passed in open() puts it slightly above, and the clock already reads 59:59.
    EXPECT_NEAR(burnt(), 75.0, 0.01);
    EXPECT_GT(burnt(), 75.0);
    EXPECT_EQ(text("txt_price"), "37.9K") << "a castle of level 5";
    pilot.wait(1);
    EXPECT_EQ(text("txt_barText"), "00:59:58");
}

TEST_F(FirePopup, AFireAlreadyOutShowsAFullBarAndStandsStill) {
    open(-10);
    EXPECT_EQ(text("txt_barText"), "00:00:00");
    EXPECT_DOUBLE_EQ(burnt(), 100);
}

TEST_F(FirePopup, DousingAsksFirstAndTheAnswerPutsTheFireOut) {
    open(3600);
    (void)server.sent();
    ASSERT_TRUE(pilot.tap("btn_putOut"));
    pilot.wait(0.2);
    EXPECT_TRUE(server.sent().empty());
    ASSERT_TRUE(pilot.tap("btn_confirm"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), (std::vector<nlohmann::json>{{{"_method", "World.douseFire"}}}));

    answer(R"({"_method": "World.douseFire"})");
    EXPECT_EQ(stores.world().getOnFireTime(), 0);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(client.engine().audio().music(), "sound/music_world.mp3");
    EXPECT_EQ(pilot.find("btn_putOut"), nullptr) << "closed, even without a stone total";
}

TEST_F(FirePopup, ADousingAnswerWithStoneSetsTheTotal) {
    open(600);
    answer(R"({"_method": "World.douseFire", "stone": 1234})");
    EXPECT_EQ(stores.user().getStone(), 1234);
}

} // namespace
} // namespace vz::test
