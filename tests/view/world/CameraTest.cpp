/*
 * Checks how the camera turns scroll offsets into a centre tile, when it asks for the objects
 * round that tile, and how it behaves at the map's edge. The fixture builds a scroll view with the
 * map inside and records the camera's two hooks in lists. Since its constructor already jumps home
 * and makes the first check, each test starts with one fetch and no move.
 */
#include "view/world/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "view/ScreenStage.h"
#include "view/world/World.h"

namespace vz::test {
namespace {

/// The camera over a map node in a scroll view, as the world scene sets them up, with the fetches written down.
struct CameraTest : ScreenStage {
    static constexpr Size WINDOW{640, 960};
    static constexpr world::Tile HOME{300, 400};

    CameraTest() : ScreenStage(WINDOW) {
        // The scene is handed to show() at the end; the raw pointers into it stay valid, because
        // moving a unique_ptr does not move the object.
        auto scene = std::make_unique<Scene>();
        scene->setContentSize(WINDOW);
        view = &scene->add<ScrollView>();
        view->setContentSize(WINDOW);
        view->setDirection(Direction::both);
        view->setBounce(false);
        map = &view->container().add<World>(engine->textures(), WINDOW, HOME);
        view->setInnerSize(map->contentSize());
        view->setZoomLimits(world::MIN_SCALE, world::MAX_SCALE);
        view->setZoom(world::DEFAULT_SCALE);
        camera =
            std::make_unique<Camera>(*view, *map,
                                     Camera::Hooks{.moved = [this](world::Tile tile) { moves.push_back(tile); },
                                                   .fetch = [this](world::Tile tile) { fetched.push_back(tile); }});
        // The jump comes first, so that the check finds the view already at home.
        camera->jumpTo(HOME.x, HOME.y);
        camera->checkUpdate(HOME.x, HOME.y);
        show(std::move(scene));
    }

    ScrollView* view = nullptr;
    World* map = nullptr;
    std::unique_ptr<Camera> camera;
    std::vector<world::Tile> moves;
    std::vector<world::Tile> fetched;
};

TEST_F(CameraTest, TheFirstJumpMovesNothingAndTheFirstCheckAsksForHome) {
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(fetched, std::vector<world::Tile>{HOME});
    EXPECT_EQ(map->getTile(), HOME);
    const Vec2 centre = map->center2tile();
    EXPECT_NEAR(centre.x, HOME.x, 1e-9);
    EXPECT_NEAR(centre.y, HOME.y, 1e-9);
}

TEST_F(CameraTest, AsksAgainOnlyOnceTheCentreMovedEightTiles) {
    // Seven tiles on both axes do not ask, though their sum is 14 and the straight distance about
    // 9.9: each axis is measured by itself against eight.
    camera->jumpTo(HOME.x + 7, HOME.y - 7);
    EXPECT_EQ(fetched.size(), 1u);
    EXPECT_EQ(moves.back(), (world::Tile{HOME.x + 7, HOME.y - 7}));
    camera->jumpTo(HOME.x + 8, HOME.y);
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched.back(), (world::Tile{HOME.x + 8, HOME.y}));
    // The reference is the last place asked about, not home.
    camera->jumpTo(HOME.x + 1, HOME.y);
    // The last fetch was for x 308, and 301 is only seven away from it.
    EXPECT_EQ(fetched.size(), 2u);
    camera->jumpTo(900, 150);
    EXPECT_EQ(fetched.size(), 3u);
    EXPECT_EQ(map->getTile(), (world::Tile{900, 150}));
}

TEST_F(CameraTest, AMoveUnderHalfAPointChangesNothing) {
    const Vec2 offset = view->contentOffset();
    view->setContentOffset(offset + Vec2{0.3, -0.2});
    view->setContentOffset(offset + Vec2{200, 0});
    // Counted after the long step, so that only the last one, of 0.4 points, is measured.
    const std::size_t after = moves.size();
    view->setContentOffset(offset + Vec2{200.4, 0});
    EXPECT_EQ(moves.size(), after);
}

TEST_F(CameraTest, HoldsTheCentreOnTheMapPastItsEdge) {
    // Only three tiles from the edge, so the push of 2000 points below runs far past it. The
    // centre's x is held at 0 while y may still grow.
    camera->jumpTo(3, 600);
    const Vec2 edge = view->contentOffset();
    // Towards x below 0, the view's left: y grows as x would fall.
    view->setContentOffset(edge + Vec2{2000, 0});
    const Vec2 centre = map->center2tile();
    EXPECT_NEAR(centre.x, 0, 1e-6);
    EXPECT_EQ(map->getTile().x, 0);
    EXPECT_GT(map->getTile().y, 600);
}

TEST_F(CameraTest, ADragMovesTheSeaWhichGlidesOnAndComesToRest) {
    const world::Tile before = map->getTile();
    pilot.drag({320, 300}, {320, 700});
    const world::Tile dragged = map->getTile();
    // Pushing the sea up brings its lower part into view, where both tile coordinates grow.
    EXPECT_GT(dragged.x, before.x);
    EXPECT_GT(dragged.y, before.y);
    pilot.wait(1);
    const world::Tile glided = map->getTile();
    EXPECT_GT(glided.x, dragged.x);
    // Four seconds after the release the glide must be over; one more second then has to leave the
    // tile unchanged.
    pilot.wait(3);
    const world::Tile rest = map->getTile();
    pilot.wait(1);
    EXPECT_EQ(map->getTile(), rest);
}

TEST_F(CameraTest, AsksAgainForAnAnswerThatWasMissed) {
    // The constructor's fetch has had no answer yet, so this asks a second time. Once heard() has
    // been called, the same question sends nothing.
    camera->askAgainIfMissed();
    EXPECT_EQ(fetched.size(), 2u);
    camera->heard();
    camera->askAgainIfMissed();
    EXPECT_EQ(fetched.size(), 2u);
}

} // namespace
} // namespace vz::test
