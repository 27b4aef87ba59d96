/*
 * Draws a position line under a coordinate label and taps it, with and without a link to the map.
 * With a link, the tap leaves the screens stacked above the map and asks the link to open the
 * tile; a recording link stands in for the map, so the request can be compared. Without one, the
 * line is drawn all the same but the tap leads nowhere.
 */
#include "app/PositionLine.h"

#include "view/ScreenStage.h"

#include "app/TileLink.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/text/FontLibrary.h"
#include "view/base/SceneBase.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// The sea map's side of the link: it notes the tiles it is asked to open.
struct Map : TileLink {
    void jumpAndTouch(int x, int y) override { jumps.emplace_back(x, y); }
    std::vector<std::pair<int, int>> jumps;
};

struct PositionLineTest : ScreenStage {
    SceneBase& world = show(std::make_unique<SceneBase>(platform));
    Map map;

    // The centred anchor puts the middle of the label at (320, 500), which is the point the tests
    // tap.
    Label& coordinate(Scene& on) {
        auto& label = on.add<Label>(engine->fonts(), "fonts/Lato-Regular.ttf", 24, "X:405 Y:371");
        label.setAnchor({0.5, 0.5});
        label.setPosition({320, 500});
        return label;
    }
};

TEST_F(PositionLineTest, ATapGoesBackToTheMapAndOpensTheTileThere) {
    // Two screens lie above the map, so a tap that closed just the report would end on the wrong
    // one.
    director().push(std::make_unique<SceneBase>(platform));
    auto& report = director().push(std::make_unique<SceneBase>(platform));
    pilot.wait(Pilot::FRAME);
    Label& label = coordinate(report);
    drawPositionLine(label, 405, 371, director(), engine->audio(), &map);
    // The line is added beside the label, as a child of the same parent, and not inside the label.
    ASSERT_EQ(report.children().size(), 2U) << "the label and its line";
    pilot.tap(Vec2{320, 500});
    EXPECT_THAT(map.jumps, testing::ElementsAre(std::pair{405, 371}));
    EXPECT_EQ(director().runningScene(), &world);
}

TEST_F(PositionLineTest, WithoutALinkTheLineIsOnlyALook) {
    Label& label = coordinate(world);
    drawPositionLine(label, 1, 2, director(), engine->audio(), nullptr);
    pilot.tap(Vec2{320, 500});
    EXPECT_TRUE(map.jumps.empty());
    EXPECT_NE(dynamic_cast<DrawNode*>(world.children().back().get()), nullptr);
}

} // namespace
} // namespace vz::test
