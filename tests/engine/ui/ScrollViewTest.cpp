/*
 * Runs scroll, list, table and page views in a scene, with fingers that enter through the
 * director's input and frames that move the views on. Swipes mix moves and frames so that lifting
 * the finger flings the view. Each test then compares offsets, world boxes and callbacks with
 * values worked out from the sizes. The table test also checks that cells are reused, by counting
 * them and by looking at the row each one carries.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TableView.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// A scene with a scroll view of 640 by 960 at the lower left, moved by fingers through the real touch path.
struct Scrolling : Stage {
    Scene& scene = show();
    Input& input = director.input();

    // The scene owns the view and the reference serves the test. Arguments beyond the size go to
    // the view's constructor.
    template <class T, class... Args>
    T& view(Args&&... args) {
        T& made = scene.add<T>(std::forward<Args>(args)...);
        made.setContentSize({640, 960});
        return made;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) director.frame(FRAME_SECONDS, list);
    }

    /// One finger in even steps, a frame apart, then lifted at once.
    void swipe(Vec2 from, Vec2 to, int steps = 6) {
        input.touchBegan(0, from);
        for (int step = 1; step <= steps; ++step) {
            frames(1);
            // The cast keeps the division from being done in whole numbers, which would give 0
            // until the last step. At the last step the share is 1, so the finger ends on the
            // target.
            input.touchMoved(0, lerp(from, to, static_cast<double>(step) / steps));
        }
        input.touchEnded(0, to);
    }
};

TEST_F(Scrolling, AFlungViewGlidesOnSlowsAndStopsAtTheEndOrBouncesBack) {
    auto& scroll = view<ScrollView>();
    scroll.setInnerSize({640, 3000});
    int scrolls = 0;
    scroll.onScroll([&] { ++scrolls; });
    // Content that is taller than the view starts with its top showing: 960 - 3000 = -2040.
    EXPECT_EQ(scroll.contentOffset().y, 960 - 3000);

    swipe({320, 200}, {320, 500});
    // While held, the view follows the finger point for point.
    EXPECT_DOUBLE_EQ(scroll.contentOffset().y, -2040 + 300);
    std::vector<double> steps;
    for (int frame = 0; frame < 20; ++frame) {
        const double before = scroll.contentOffset().y;
        frames(1);
        steps.push_back(scroll.contentOffset().y - before);
    }
    EXPECT_GT(steps.back(), 0);
    // Each frame of the glide must move less than the one before it, and the next check asks for a
    // real loss of speed, not a slight one.
    EXPECT_TRUE(std::ranges::is_sorted(steps, std::greater<>())) << testing::PrintToString(steps);
    EXPECT_GT(steps.front(), 1.5 * steps.back());
    frames(600);
    EXPECT_FALSE(scroll.isMoving());
    EXPECT_GT(scrolls, 20);

    // Flung hard at the end, it overshoots and comes back to it.
    scroll.setContentOffset({0, -100});
    double furthest = -100;
    // The swipe is 600 points long with only 100 left to the end, so it is pulled past the end and
    // has to come back.
    swipe({320, 100}, {320, 700}, 4);
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        furthest = std::max(furthest, scroll.contentOffset().y);
    }
    EXPECT_GT(furthest, 0);
    EXPECT_EQ(scroll.contentOffset().y, 0);
    // The offset is nothing but the position of the node that holds the content.
    EXPECT_EQ(scroll.container().position(), scroll.contentOffset());
}

TEST_F(Scrolling, TwoFingersZoomWithinTheLimits) {
    auto& map = view<ScrollView>();
    map.setDirection(Direction::both);
    map.setBounce(false);
    map.setInnerSize({4000, 4000});
    map.setZoomLimits(0.6, 1.4);
    map.setContentOffset({-1000, -1000});
    std::vector<double> zooms;
    map.onZoom([&] { zooms.push_back(map.zoom()); });

    input.touchBegan(1, {300, 480});
    input.touchBegan(2, {340, 480});
    // The fingers go from 40 to 80 points apart, which asks for a zoom of 2 and is held at 1.4.
    input.touchMoved(2, {380, 480});
    EXPECT_DOUBLE_EQ(map.zoom(), 1.4);
    input.touchMoved(1, {330, 480});
    // Only 5 points apart now, which is far below what 0.6 needs.
    input.touchMoved(2, {335, 480});
    EXPECT_DOUBLE_EQ(map.zoom(), 0.6);
    input.touchEnded(1, {330, 480});
    input.touchEnded(2, {335, 480});
    // Each finger moves on its own, so the zoom passes between the two.
    EXPECT_THAT(zooms, testing::Each(testing::AllOf(testing::Ge(0.6), testing::Le(1.4))));
    // The first report is already the limited value. Putting the fingers down reports no zoom.
    EXPECT_EQ(zooms.front(), 1.4);
    EXPECT_EQ(zooms.back(), 0.6);
    EXPECT_DOUBLE_EQ(map.container().scaleX(), 0.6);

    // Each notch of the wheel multiplies the zoom by 1.1, so two give 0.726.
    map.wheel({320, 480}, 2);
    EXPECT_DOUBLE_EQ(map.zoom(), 0.6 * 1.1 * 1.1);
}

/// Rows of 60 points, each cell a node of the row's size, counting how often it was filled.
struct Rows : TableSource {
    explicit Rows(std::size_t count) : count(count), filled(count) {}

    std::size_t count;
    std::vector<int> filled;

    [[nodiscard]] std::size_t rowCount() const override { return count; }
    [[nodiscard]] double rowSize(std::size_t) const override { return 60; }
    // A cell is made blank. The row is written by fillCell, which is called again whenever the
    // cell is reused for another row.
    std::unique_ptr<Node> makeCell() override {
        auto cell = std::make_unique<Node>();
        cell->setContentSize({640, 60});
        return cell;
    }
    void fillCell(Node& cell, std::size_t row) override {
        // The tag tells the test which row the cell stands for at the moment.
        cell.setTag(static_cast<int>(row));
        ++filled[row];
    }
};

TEST_F(Scrolling, ATableOfTenThousandRowsMakesNoMoreCellsThanOneOfTwenty) {
    Rows few(20);
    auto& small = view<TableView>(few);
    small.reload();
    // The view holds exactly 16 rows of 60. Half a row further it cuts a row at both ends and
    // needs its largest number of cells, which makes the count fair to compare.
    small.setContentOffset(small.contentOffset() + Vec2{0, 30});
    Rows many(10000);
    auto& table = view<TableView>(many);
    table.reload();
    ASSERT_EQ(table.innerSize().height, 600000);

    const auto cellsAreRight = [&] {
        const Rect shown = table.worldBox();
        for (const auto& cell : table.container().children()) {
            // Hidden cells are spares whose tag may still name an old row.
            if (!cell->isVisible()) continue;
            const auto row = static_cast<std::size_t>(cell->tag());
            EXPECT_EQ(table.cellAt(row), cell.get());
            EXPECT_TRUE(cell->worldBox().intersects(shown)) << row;
            // Row 0 hangs from the top of the content and each later one lies 60 lower. The
            // tolerance covers rounding at offsets of this size.
            EXPECT_NEAR(cell->worldBox().top(), table.contentOffset().y + 600000 - 60.0 * static_cast<double>(row),
                        1e-6);
        }
    };
    // Steps of 517 are shorter than the view, so no row is passed over, and no multiple of 60, so
    // the rows are cut at ever different heights.
    for (double offset = -600000 + 960; offset <= 0; offset += 517) {
        table.setContentOffset({0, offset});
        cellsAreRight();
    }
    // The loop may stop short of 0, and this brings the last rows into view.
    table.scrollToEnd();
    cellsAreRight();
    for (int fling = 0; fling < 3; ++fling) {
        // The finger moves down from the end of the table, so the rows run back towards the top.
        swipe({320, 900}, {320, 100}, 3);
        frames(30);
        cellsAreRight();
    }
    EXPECT_EQ(table.cellCount(), small.cellCount());
    EXPECT_LE(table.cellCount(), 18U);
    // Every row was filled at least once on the way, so reuse left none out.
    EXPECT_EQ(std::ranges::count(many.filled, 0), 0);
}

TEST_F(Scrolling, AListStacksItsItemsWithGapsAndKeepsItsTopAsItGrows) {
    auto& items = view<ListView>();
    items.setGap(10);
    for (int row = 0; row < 10; ++row) {
        auto item = std::make_unique<Node>();
        item->setContentSize({600, 100});
        // The list places items by their boxes, so an anchor in the middle must not shift them.
        item->setAnchor({0.5, 0.5});
        items.pushBack(std::move(item));
    }
    // Ten items of 100 and the nine gaps between them: 1000 + 90.
    EXPECT_EQ(items.innerSize().height, 1090);
    EXPECT_EQ(items.item(0)->worldBox(), (Rect{0, 860, 600, 100}));
    EXPECT_EQ(items.item(1)->worldBox(), (Rect{0, 750, 600, 100}));

    // The item is taken out behind the list's back, through the node itself, and the list must
    // still count and stack correctly.
    items.item(0)->removeFromParent();
    auto row = std::make_unique<Node>();
    row->setContentSize({600, 50});
    items.insert(0, std::move(row));
    EXPECT_EQ(items.itemCount(), 10U);
    EXPECT_EQ(items.innerSize().height, 1040);
    // The content is now 50 + 900 + 90 = 1040 high, but the top stays at the top of the view: 960
    // - 50 = 910.
    EXPECT_EQ(items.item(0)->worldBox(), (Rect{0, 910, 600, 50}));
    items.scrollToEnd();
    EXPECT_EQ(items.item(9)->worldBox().y, 0);

    // Stretched to a taller screen, the list shows its items from its new top.
    items.scrollToStart();
    items.setContentSize({640, 1136});
    frames(1);
    // The content is never lower than the view. At 1040 it would leave a space, so it grows to
    // 1136 and the first item hangs from the new top at 1086.
    EXPECT_EQ(items.innerSize().height, 1136);
    EXPECT_EQ(items.item(0)->worldBox(), (Rect{0, 1086, 600, 50}));
}

TEST_F(Scrolling, ASwipeTurnsOnePageAndAShortDragSpringsBack) {
    auto& pages = view<PageView>();
    for (int page = 0; page < 3; ++page) pages.addPage(std::make_unique<Node>());
    std::vector<std::size_t> turns;
    pages.onPageChanged([&](std::size_t page) { turns.push_back(page); });

    // A swipe of 200 is less than half of the page's 640, so it is the speed that turns the page.
    swipe({500, 480}, {300, 480});
    frames(30);
    EXPECT_EQ(pages.currentPage(), 1U);
    EXPECT_EQ(pages.contentOffset().x, -640);
    input.touchBegan(0, {300, 480});
    frames(5);
    input.touchMoved(0, {340, 480});
    // The pause takes the speed away, and 40 points alone aren't enough to turn.
    frames(5);
    input.touchEnded(0, {340, 480});
    frames(30);
    EXPECT_EQ(pages.currentPage(), 1U);
    EXPECT_EQ(pages.contentOffset().x, -640);
    for (int swipes = 0; swipes < 3; ++swipes) {
        swipe({600, 480}, {100, 480});
        frames(30);
    }
    // The first of the three swipes reaches the last page and the other two have nowhere to go.
    // Neither they nor the drag that sprang back may report a turn.
    EXPECT_THAT(turns, testing::ElementsAre(1, 2));
    EXPECT_EQ(pages.contentOffset().x, -1280);
}

} // namespace
} // namespace vz::test
