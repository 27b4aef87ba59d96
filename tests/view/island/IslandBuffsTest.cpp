/*
 * Tests the buff list and the item screen on a stage whose server end is played by the test:
 * requests are read from it and answers are written by hand. A test fills the buff or goods store,
 * opens a screen, taps, answers, and then compares labels, bars and stores. Times are set relative
 * to NOW, and pilot.wait moves the countdowns on, so they can be compared to the second.
 */
#include "view/world/WorldStage.h"

#include "engine/ui/ListView.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextBox.h"
#include "view/island/SceneCityBuff.h"
#include "view/island/SceneCityBuffItem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vz::test {
namespace {

using nlohmann::json;

/// The player at 640x1136 with 5,000 gold and none of the buff items, on a link to the test's server end.
struct IslandBuffs : WorldStage {
    // The link gives the requests a server end to arrive at; the toasts are gathered so that a
    // test can compare them.
    IslandBuffs() {
        link();
        stores.user().updateGold(5000);
        client.setHooks({.toast = [this](std::string_view text) { toasts.emplace_back(text); }});
    }

    template <class Screen>
    void open(std::unique_ptr<Screen> screen) {
        client.director().push(std::move(screen));
        pilot.wait(Pilot::FRAME);
    }
    [[nodiscard]] std::string text(std::string_view path) {
        const auto* label = dynamic_cast<const TextBox*>(pilot.find(path));
        return label ? label->text() : "(none)";
    }
    [[nodiscard]] bool shown(std::string_view path) { return pilot.find(path) != nullptr; }
    /// The widget of a kind at the path; the pilot finds a widget's unnamed parts under the widget's own path.
    template <class T>
    [[nodiscard]] T* found(std::string_view path) {
        Node* node = pilot.find(path);
        while (node && !dynamic_cast<T*>(node)) node = node->parent();
        return dynamic_cast<T*>(node);
    }
    // The bar's percent, or -1 when there is no bar, a value that none of the expected percents
    // equals.
    [[nodiscard]] double bar(std::string_view path) {
        const auto* shown = found<ProgressBar>(path);
        return shown ? shown->percent() : -1;
    }
    [[nodiscard]] std::string said(int id) const { return std::string(client.texts().get(id)); }
    [[nodiscard]] double listHeight() {
        const auto* list = found<ListView>("list_speedUp");
        return list ? list->contentSize().height : -1;
    }

    std::vector<std::string> toasts;
};

TEST_F(IslandBuffs, TheListShowsTheEightKindsAndCountsDownOnlyTheBuffsThatRun) {
    // Each record holds a buff's id, value, begin and end. Here 81 shows on row 7, 2 on row 8 and
    // 79 on row 2, so row 7 is halfway through its two hours, row 8 ended a second ago and row 2
    // has one second left.
    stores.buffs().setData(std::vector<BuffRecord>{
        {81, 0.25, NOW - 3600, NOW + 3600}, {2, 0.2, NOW - 7200, NOW - 1}, {79, 0.1, NOW - 100, NOW + 1}});
    open(std::make_unique<SceneCityBuff>(client));
    EXPECT_EQ(text("img_titleBg/txt_title"), said(10413));
    EXPECT_EQ(text("buff1/txt_title"), said(13645));
    EXPECT_EQ(text("buff6/txt_title"), said(13102));
    EXPECT_EQ(text("buff6/txt_detail"), said(13657));
    EXPECT_EQ(text("buff7/img_progressBg/img_progressBar/txt_barText"), "01:00:00");
    EXPECT_DOUBLE_EQ(bar("buff7/img_progressBg/img_progressBar"), 50);
    EXPECT_FALSE(shown("buff8/img_progressBg/img_progressBar/txt_barText")) << "a buff past its end";
    EXPECT_FALSE(shown("buff1/img_progressBg/img_progressBar/txt_barText")) << "no buff at all";
    EXPECT_EQ(text("buff2/img_progressBg/img_progressBar/txt_barText"), "00:00:01");

    pilot.wait(1);
    EXPECT_EQ(text("buff7/img_progressBg/img_progressBar/txt_barText"), "00:59:59");
    EXPECT_FALSE(shown("buff2/img_progressBg/img_progressBar/txt_barText")) << "it ended while the list was shown";
    EXPECT_EQ(text("buff2/txt_title"), said(13646));
}

TEST_F(IslandBuffs, RowsDrawnAgainKeepOneCountdownEach) {
    // The two running buffs sit on the first and the last row, the rows that share a cell when the
    // table scrolls.
    stores.buffs().setData(std::vector<BuffRecord>{{34, 1, NOW - 3600, NOW + 3600}, {2, 0.2, NOW, NOW + 600}});
    open(std::make_unique<SceneCityBuff>(client));
    // Turns the clock text into seconds: "00:59:59" gives 59 * 60 + 59 = 3599. A row that shows no
    // clock reads "(none)", six characters long, and gives -1 instead of a failed number
    // conversion.
    const auto seconds = [this](std::string_view row) {
        const std::string clock = text(fmt::format("{}/img_progressBg/img_progressBar/txt_barText", row));
        if (clock.size() != 8) return -1;
        return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6));
    };
    // The table has a cell less than rows: scrolling hands the first row's cell to the last and back.
    auto* table = found<TableView>("buff1");
    ASSERT_NE(table, nullptr);
    for (int swing = 0; swing < 3; ++swing) {
        table->setContentOffset({0, table->offsetRange().y + table->offsetRange().height});
        pilot.wait(Pilot::FRAME);
        table->setContentOffset({0, table->offsetRange().y});
        pilot.wait(Pilot::FRAME);
    }
    for (const std::string_view row : {"buff1", "buff8"}) {
        const int before = seconds(row);
        // A countdown left behind by an earlier drawing would step the label as well, so two
        // seconds must take off exactly two.
        pilot.wait(2);
        EXPECT_EQ(seconds(row), before - 2) << row << " steps once a second";
        // Moves to the other end of the table, where buff8 is drawn, ready for the next turn of
        // the loop.
        table->setContentOffset({0, table->offsetRange().y + table->offsetRange().height});
        pilot.wait(Pilot::FRAME);
    }

    // A return from an item screen draws every row again.
    ASSERT_TRUE(pilot.tap("buff3"));
    ASSERT_TRUE(pilot.tap("btn_back"));
    pilot.wait(Pilot::FRAME);
    const int before = seconds("buff8");
    pilot.wait(2);
    EXPECT_EQ(seconds("buff8"), before - 2);
}

TEST_F(IslandBuffs, UsingTheLastItemFromTheBagShowsTheNewBuffAndTurnsItsRowIntoABuyRow) {
    stores.goods().updateGoodsNum(2115, 1);
    open(std::make_unique<SceneCityBuffItem>(client, 7));
    EXPECT_FALSE(shown("prograss_queue")) << "no buff runs";
    // The list takes the screen's 1136 less 200. Once the countdown shows, it gives up 60 more, so
    // 936 becomes 876 below.
    EXPECT_DOUBLE_EQ(listHeight(), 1136 - 200);
    EXPECT_EQ(text("txt_tips"), said(13666));
    EXPECT_EQ(text("item_2115/txt_num"), "1");
    EXPECT_EQ(text("item_2115/txt_detail"), said(13130) + said(13838));
    EXPECT_EQ(text("item_2116/btn_buyUse/txt_price"), "600");
    EXPECT_EQ(text("item_2116/txt_detail"), said(13839));

    ASSERT_TRUE(pilot.tap("item_2115/btn_useResource"));
    // The request gets a moment to cross the link before the server end is asked for it.
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), (std::vector<json>{json::parse(R"({"_method":"Bag.use","gid":2115,"num":1})")}));
    // No item is left, which turns the row into a buy row, and the buff runs for 1800028800 -
    // 1800000000 = 28800 seconds, the eight hours shown below.
    answer(R"({"_method":"Bag.use","gid":2115,"num":0,"food":1000,"stone":800,"metal":300,"oil":50,
               "buff":{"bid":81,"value":0.25,"begin_time":1800000000,"end_time":1800028800}})");
    EXPECT_EQ(text("item_2115/btn_buyUse/txt_price"), "200");
    EXPECT_FALSE(shown("item_2115/btn_useResource"));
    EXPECT_EQ(text("img_loadingBg/txt_timeDown"), "08:00:00");
    EXPECT_EQ(text("img_loadingBg/txt_queue"), said(13650));
    EXPECT_DOUBLE_EQ(listHeight(), 1136 - 260);
    ASSERT_TRUE(stores.buffs().getBuffById(7)->buff);
    EXPECT_EQ(stores.buffs().getBuffById(7)->buff->end_time, NOW + 28800);
    EXPECT_EQ(stores.goods().getGoodsNum(2115), 0);

    // Back on the list, the new buff shows at once.
    ASSERT_TRUE(pilot.tap("btn_back"));
    // The item screen was opened without the list beneath it, so the list is opened anew.
    open(std::make_unique<SceneCityBuff>(client));
    EXPECT_EQ(text("buff7/img_progressBg/img_progressBar/txt_barText"), "08:00:00");
}

TEST_F(IslandBuffs, BuyingAsksForTheGoldAndShowsTheNewTotalAndTheBuff) {
    stores.buffs().updateBuff({2, 0.2, NOW - 3600, NOW + 3600});
    open(std::make_unique<SceneCityBuffItem>(client, 8));
    EXPECT_EQ(text("btn_titleGold/txt_gold"), "5,000");
    EXPECT_EQ(text("img_loadingBg/txt_timeDown"), "01:00:00");
    EXPECT_DOUBLE_EQ(bar("prograss_queue"), 50);

    ASSERT_TRUE(pilot.tap("item_2066/btn_buyUse"));
    EXPECT_EQ(text("panel/btn_buyUse/txt_price"), "1500");
    EXPECT_EQ(text("panel/plate/txt_title"), said(10266));
    EXPECT_TRUE(server.sent().empty()) << "nothing before the player agrees";
    ASSERT_TRUE(pilot.tap("panel/btn_buyUse"));
    pilot.wait(0.2);
    EXPECT_EQ(server.sent(), (std::vector<json>{json::parse(R"({"_method":"Shop.use","gid":2066})")}));

    // A refusal changes nothing here.
    answer(R"({"_method":"Shop.use","code":13964})");
    EXPECT_EQ(text("btn_titleGold/txt_gold"), "5,000");
    EXPECT_EQ(stores.buffs().getBuffById(8)->buff->end_time, NOW + 3600);

    // The old buff had an hour left and the new end is 32400 seconds after NOW, so the label must
    // go from one hour to nine.
    answer(R"({"_method":"Shop.use","gold":3500,
               "buff":{"bid":2,"value":0.2,"begin_time":1800000000,"end_time":1800032400}})");
    // Only the newest toast counts here, whatever the refusal before may have shown.
    EXPECT_EQ(toasts.back(), said(13128));
    EXPECT_EQ(text("btn_titleGold/txt_gold"), "3,500");
    EXPECT_EQ(stores.user().getGold(), 3500);
    EXPECT_EQ(text("img_loadingBg/txt_timeDown"), "09:00:00");
    EXPECT_EQ(text("item_2066/btn_buyUse/txt_price"), "1,500") << "still none in the bag";
}

TEST_F(IslandBuffs, AnAnswerWithoutABuffOnAKindWithoutOneShowsNoCountdown) {
    stores.goods().updateGoodsNum(2107, 2);
    open(std::make_unique<SceneCityBuffItem>(client, 6));
    ASSERT_TRUE(pilot.tap("item_2107/btn_useResource"));
    // One of two items is left and no buff comes along, so the row shows the new count and the
    // list keeps its full height of 936.
    answer(R"({"_method":"Bag.use","gid":2107,"num":1})");
    EXPECT_FALSE(shown("prograss_queue"));
    EXPECT_EQ(text("item_2107/txt_num"), "1");
    EXPECT_DOUBLE_EQ(listHeight(), 1136 - 200);
}

} // namespace
} // namespace vz::test
