/*
 * Moves a finger along a slider 300 points wide that starts at x 100, and records the values it
 * reports. The same place on the track is then checked against ranges, steps, the drawn parts and
 * the reach around the track.
 */
#include "engine/ui/Slider.h"

#include "WidgetStage.h"
#include "engine/input/Input.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using testing::ElementsAre;

struct Sliding : WidgetStage {
    Scene& scene = show();
    Slider& slider = scene.add<Slider>(services);
    std::vector<double> changes;

    Sliding() {
        slider.setContentSize({300, 20});
        slider.setPosition({100, 100});
        slider.onChange([this](double value) { changes.push_back(value); });
    }

    void drag(std::initializer_list<double> xs, double y = 110) {
        Input& input = director.input();
        // The first point is sent twice, as the beginning and as a move, and must still be
        // reported only once.
        input.touchBegan(0, {*xs.begin(), y});
        for (const double x : xs) input.touchMoved(0, {x, y});
        input.touchEnded(0, {*std::prev(xs.end()), y});
    }
};

TEST_F(Sliding, TheFingerSetsTheValueWithinTheEndsAndToTheStep) {
    drag({250, 400, 500, 40});
    // 250 is the middle of the track and gives 50. 500 lies beyond the end and stays at 100, so
    // nothing new is reported, and 40 gives 0.
    EXPECT_THAT(changes, ElementsAre(50, 100, 0));

    changes.clear();
    slider.setRange(0, 50, 10);
    drag({100 + 300 * 0.37, 100 + 300 * 0.41});
    // 37% of 50 is 18.5 and 41% is 20.5. Both round to the step 20, so there is one change.
    EXPECT_THAT(changes, ElementsAre(20));
    EXPECT_DOUBLE_EQ(slider.percent(), 40);
    slider.setValue(77);
    EXPECT_EQ(slider.value(), 50);
}

TEST_F(Sliding, TheThumbStandsAtTheValueAndTheBarReachesIt) {
    slider.setContentSize({300, 64});
    slider.setPictures("ui/bar_bg.png", "ui/bar_green.png", "ui/slider_ball.png");
    slider.setValue(25);
    director.draw(list);
    const auto& parts = slider.children();
    ASSERT_EQ(parts.size(), 3U);
    // The pictures keep their height of 28 and are centred on the track: 132 - 14 = 118. At a
    // quarter the bar is 75 wide and the thumb stands at 175.
    EXPECT_EQ(parts[0]->worldBox(), (Rect{100, 118, 300, 28}));
    EXPECT_EQ(parts[1]->worldBox(), (Rect{100, 118, 75, 28}));
    EXPECT_EQ(parts[2]->worldBox().center(), (Vec2{175, 132}));
}

TEST_F(Sliding, AFingerJustOffTheTrackCatchesItAndAFarOneOrADisabledSliderNot) {
    drag({160}, 120 + Slider::REACH);
    drag({220}, 120 + Slider::REACH + 1);
    slider.setEnabled(false);
    drag({280});
    // The track's top is at 120 and the reach itself still counts. Only the touch at 160 gets
    // through: 60 of 300 is 20.
    EXPECT_THAT(changes, ElementsAre(20));
}

} // namespace
} // namespace vz::test
