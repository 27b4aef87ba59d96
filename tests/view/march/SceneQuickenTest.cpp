/*
 * Checks the screen that speeds up or recalls a fleet under way, and the popup that lists its
 * troops. SetUp sends a real camp fleet and waits for its record; the tests open the screen on
 * that record or on a copy with altered times. Some purchases go through the server, while other
 * answers are dispatched by hand to fix the exact end time or balance.
 */
#include "support/SeaStage.h"

#include "app/Received.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "protocol/MarchMessages.h"
#include "view/march/PopupTroopInfo.h"
#include "view/march/SceneQuicken.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A newcomer's camp fleet under way; he holds no speed-up or recall items, and 5,000 gold.
class QuickenScreen : public SeaStage {
protected:
    // The listener has to be in place before the fleet is sent, or the push with its first record
    // could be missed. Other players' fleets are passed over by uid.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeaStage::SetUp());
        heard = listenTo<MarchUpdated>(client->events(), [this](const MarchUpdated& update) {
            const auto* record = std::get_if<MarchRecord>(&update.march);
            if (record && record->uid == client->stores().user().getUid()) own = *record;
        });
        const auto sea = near([](const WorldObject* object) { return object == nullptr; });
        ASSERT_TRUE(sea);
        client->request().send(GoMarch{world::MARCH_TYPE_CAMP, sea->x, sea->y, {{8001, 50}}});
        ASSERT_TRUE(waitFor([this] { return march().has_value(); }));
    }

    /// The own fleet as the last push showed it.
    [[nodiscard]] const std::optional<MarchRecord>& march() const { return own; }

    // Delivers an answer as if it had come from the server, under the type its listeners subscribe
    // to. No request goes with it, and the body needs to live only for the dispatch. The frame
    // lets the screen redraw.
    template <class Message>
    void answer(const typename Message::Answer& body) {
        client->events().dispatch(typeid(typename Message::Answer),
                                  std::addressof(static_cast<const Received&>(Received{.body = &body})));
        pilot->wait(Pilot::FRAME);
    }

    [[nodiscard]] std::int64_t now() const { return client->stores().system().getServerTime(); }
    [[nodiscard]] bool visible(std::string_view path) const { return pilot->find(path) != nullptr; }

    std::optional<MarchRecord> own;
    Subscription heard;
};

TEST_F(QuickenScreen, ShowsTheVoyageDoneAndOffersTheItemsForGoldWhenNoneAreHeld) {
    MarchRecord halfway = *march();
    // With 50 s behind and 50 s ahead the bar stands at 50 percent and the countdown at 00:00:50.
    halfway.begin_time = now() - 50;
    halfway.end_time = now() + 50;
    push(SceneQuicken::create(*client, halfway));
    EXPECT_EQ(text("txt_title"), said(Text::goldSpeedUp));
    EXPECT_EQ(text("txt_queue"), said(Text::queue));
    EXPECT_EQ(text("img_loadingBg/txt_timeDown"), "00:00:50");
    EXPECT_DOUBLE_EQ(found<ProgressBar>("prograss_queue")->percent(), 50);
    EXPECT_EQ(text("btn_titleGold/txt_gold"), "5,000");
    EXPECT_EQ(text("item_2119/btn_buyUse/txt_price"), "600");
    EXPECT_EQ(text("item_2120/btn_buyUse/txt_price"), "1,000");
    EXPECT_FALSE(visible("item_2119/btn_useResource"));

    // The first tap is on the row's own button; the bare name after it finds the alert's. The
    // 5,000 gold less the price of 600 leaves 4,400.
    ASSERT_TRUE(pilot->tap("item_2119/btn_buyUse"));
    ASSERT_TRUE(pilot->tap("btn_buyUse")) << "the gold alert's confirmation";
    ASSERT_TRUE(waitFor([this] { return text("btn_titleGold/txt_gold") == "4,400"; }))
        << testing::PrintToString(toasts);
    EXPECT_EQ(client->stores().user().getGold(), 4400);
}

TEST_F(QuickenScreen, UsingTheLastItemTurnsItsRowIntoABuyRow) {
    // A single item held is enough for the row to offer use in place of purchase.
    client->stores().goods().updateGoodsNum(SceneQuicken::FAIR_WIND, 1);
    const MarchRecord sailing = *march();
    push(SceneQuicken::create(*client, sailing));
    EXPECT_TRUE(visible("item_2119/btn_useResource"));
    EXPECT_EQ(text("item_2119/txt_detail"), said(Text::packOwned) + std::string(client->texts().get(13842)));

    MarchRecord quickened = sailing;
    quickened.end_time = now() + 5;
    // The 0 is the number left after use. It turns the row back to its price of 600, while the new
    // end time sets the countdown to 5 s.
    answer<QuickenMarchByProps>({quickened, SceneQuicken::FAIR_WIND, 0});
    EXPECT_FALSE(visible("item_2119/btn_useResource"));
    EXPECT_EQ(text("item_2119/btn_buyUse/txt_price"), "600");
    EXPECT_EQ(text("img_loadingBg/txt_timeDown"), "00:00:05");
}

TEST_F(QuickenScreen, AVoyageEndedByAnAnswerAndTheClockInOneTurnClosesOnlyThisScreen) {
    push(SceneQuicken::create(*client, *march()));
    MarchRecord ended = *march();
    // Ending at this very second gives both the answer and the clock a reason to close the screen
    // in the same turn. A second close would take the map away too, which the onMap check would
    // show.
    ended.end_time = now();
    answer<QuickenMarchByGold>({ended, 3000});
    EXPECT_TRUE(onMap());
    EXPECT_EQ(client->stores().user().getGold(), 3000);

    // A voyage over before its screen opens closes it at the first step.
    MarchRecord over = *march();
    over.end_time = now() - 1;
    push(SceneQuicken::createForMerchant(*client,
                                         MerchantMarch{.begin_time = over.begin_time, .end_time = over.end_time}));
    EXPECT_TRUE(onMap());
}

TEST_F(QuickenScreen, ARecallForGoldGoesHomeAndCloses) {
    push(SceneQuicken::createRecall(*client, *march()));
    EXPECT_EQ(text("txt_title"), said(Text::recallFleet));
    EXPECT_EQ(text("item_2106/btn_buyUse/txt_price"), "50");
    ASSERT_TRUE(pilot->tap("item_2106/btn_buyUse"));
    ASSERT_TRUE(pilot->tap("btn_buyUse"));
    ASSERT_TRUE(waitFor([this] { return onMap(); })) << testing::PrintToString(toasts);
    // The recall's price of 50 is off the 5,000. The fleet's turn for home comes as a push of its
    // own, so it is waited for separately.
    EXPECT_EQ(client->stores().user().getGold(), 4950);
    ASSERT_TRUE(waitFor([this] { return march() && march()->action == world::MARCH_ACTION_BACK; }));
}

TEST_F(QuickenScreen, TheTroopListHoldsTwoKindsToARowAndCountsThemAll) {
    // Three kinds fill two rows, and the total is 10 + 2,000 + 5 = 2,015. Cells count from 0, so
    // troop_1 ends the first row and troop_2 stands alone in the second.
    Layer::addSelf(client->director(), PopupTroopInfo::create(*client, {{{8001, 10}, {8002, 2000}, {8011, 5}}}));
    pilot->wait(Pilot::FRAME);
    EXPECT_EQ(text("txt_armyNum"), client->texts().format<Text::marchTotal>(2015));
    EXPECT_EQ(text("txt_playerName"), client->stores().user().getNick());
    EXPECT_EQ(found<ListView>("list_marchArmy")->itemCount(), 2U);
    EXPECT_EQ(text("troop_1/txt_soldierNum"), "2,000");
    EXPECT_TRUE(visible("troop_2/txt_soldierNum"));
    EXPECT_LT(found<LayoutRoot>("troop_2")->position().x, found<LayoutRoot>("troop_1")->position().x)
        << "alone on the left";
    ASSERT_TRUE(pilot->tap("btn_close"));
    EXPECT_FALSE(visible("list_marchArmy"));
}

} // namespace
} // namespace vz::test
