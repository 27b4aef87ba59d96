/*
 * Checks that a ground layer keeps the square of tiles round its centre covered by one fixed set
 * of sprites. initGround lays the square, updateGround moves it and reuses sprites, and the
 * fixture's helpers read the result back through tileSprite and the layer's children.
 */
#include "view/world/GroundLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "view/ScreenStage.h"

#include <set>

namespace vz::test {
namespace {

struct GroundLayerTest : ScreenStage {
    GroundLayerTest() : ScreenStage({640, 960}) {}

    GroundLayer ground{engine->textures(), {640, 960}, world::MIN_SCALE};

    /// Every tile of the square round the centre has its own sprite, on that tile, and no sprite lies elsewhere.
    void expectCovered() {
        const auto [x, y] = ground.getTile();
        const int d = ground.getDisplayOffset();
        // A sprite that serves two tiles fails its second insert. Comparing the set's size with
        // the children afterwards finds sprites left over outside the square.
        std::set<const Sprite*> seen;
        for (int i = x - d; i <= x + d; ++i) {
            for (int j = y - d; j <= y + d; ++j) {
                const Sprite* sprite = ground.tileSprite(i, j);
                ASSERT_NE(sprite, nullptr) << i << "," << j;
                EXPECT_EQ(sprite->position(), world::tile2pos(i, j));
                EXPECT_TRUE(seen.insert(sprite).second) << i << "," << j;
            }
        }
        EXPECT_EQ(seen.size(), ground.children().size());
    }

    // Borders hang as children on the tile sprites, so the layer's grandchildren are counted.
    [[nodiscard]] std::size_t borders() const {
        std::size_t count = 0;
        for (const auto& tile : ground.children()) count += tile->children().size();
        return count;
    }
};

TEST_F(GroundLayerTest, FillsTheSquareOnceAndRecyclesOnlyWhatLeavesIt) {
    EXPECT_EQ(ground.getDisplayOffset(), 9);
    ground.initGround(300, 300);
    EXPECT_EQ(ground.children().size(), 361u);
    expectCovered();

    // Moving the centre from x 300 to 301 shifts the window from 291-309 to 292-310: only column
    // 291 leaves, and its 19 sprites must turn up in column 310.
    std::vector<const Sprite*> column;
    for (int j = 291; j <= 309; ++j) column.push_back(ground.tileSprite(291, j));
    const Sprite* kept = ground.tileSprite(292, 300);
    EXPECT_FALSE(ground.updateGround(300, 300));
    EXPECT_TRUE(ground.updateGround(301, 300));
    EXPECT_EQ(ground.tileSprite(292, 300), kept);
    for (int j = 291; j <= 309; ++j) {
        // The sprite of (291, 600 - j), the reflection through the middle of the two centres.
        EXPECT_EQ(ground.tileSprite(310, j), column[static_cast<std::size_t>(309 - j)]);
    }
    expectCovered();
}

TEST_F(GroundLayerTest, JumpsAcrossTheMapKeepEveryTileCovered) {
    // Each jump is longer than the 19-tile window, so the old and new squares share no tile. Round
    // x 0 the square runs from -9 to 9, and tiles outside the map need a sprite too.
    for (const auto& [from, to] : std::vector<std::pair<world::Tile, world::Tile>>{
             {{1200, 600}, {0, 600}}, {{5, 300}, {1199, 290}}, {{600, 600}, {0, 0}}}) {
        ground.initGround(from.x, from.y);
        EXPECT_TRUE(ground.updateGround(to.x, to.y));
        expectCovered();
        EXPECT_EQ(ground.children().size(), 361u);
    }
}

TEST_F(GroundLayerTest, DrawsTheCentreSquareAndTheBordersOnlyWhereTheyBelong) {
    const auto centre = engine->textures().picture("world/tile2.png");
    const auto sea = engine->textures().picture("world/tile1.png");
    ASSERT_TRUE(centre && sea);
    const auto isCentre = [&](int x, int y) {
        return ground.tileSprite(x, y)->picture()->texture == centre->texture &&
               ground.tileSprite(x, y)->picture()->left == centre->left;
    };
    // The two windows share no tile (y 581-599 against 601-619), so the pictures checked below
    // were set by the move.
    ground.initGround(590, 590);
    ground.updateGround(580, 610);
    EXPECT_TRUE(isCentre(585, 610));
    EXPECT_TRUE(isCentre(585, 615));
    EXPECT_FALSE(isCentre(584, 610));
    EXPECT_FALSE(isCentre(585, 616));

    // The window runs from -6 to 12. The corner (0, 0) lies on both edges and carries a border for
    // each.
    ground.initGround(3, 3);
    EXPECT_EQ(ground.tileSprite(0, 0)->children().size(), 2u);
    EXPECT_EQ(ground.tileSprite(0, 5)->children().size(), 1u);
    EXPECT_EQ(ground.tileSprite(-1, 0)->children().size(), 0u);
    EXPECT_EQ(ground.tileSprite(1, 1)->children().size(), 0u);
    // Thirteen edge tiles of the window on each of the two edges.
    EXPECT_EQ(borders(), 26u);

    // Away from the edges the recycled sprites carry no border; back at the far corner two meet again.
    ground.updateGround(600, 600);
    EXPECT_EQ(borders(), 0u);
    ground.updateGround(1200, 1200);
    EXPECT_EQ(ground.tileSprite(1200, 1200)->children().size(), 2u);
    EXPECT_EQ(ground.tileSprite(1201, 1200)->children().size(), 0u);
}

} // namespace
} // namespace vz::test
