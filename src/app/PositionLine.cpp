/*
 * Makes a coordinate label look like a link, and act as one if a TileLink is given. The click goes
 * through addClickListener2, and the line is a separate DrawNode in the label's parent. Its place
 * is worked out once, so the label needs its text, position, anchor and parent beforehand.
 */
#include "app/PositionLine.h"

#include "app/Click.h"
#include "app/TileLink.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

namespace vz {
namespace {

constexpr Color3 LINE_COLOR{0, 29, 183};
constexpr double LINE_OPACITY = 50.0 / 255;

/// The start and the end of the line, in the parent's points: under the label's unscaled box.
std::pair<Vec2, Vec2> underline(Label& label) {
    const Size size = label.textSize();
    const Vec2 at = label.position();
    const Vec2 anchor = label.anchor();
    // An anchor other than 0 and 0.5 is taken as 1. A label 60 wide at x = 100 with anchor 0.5
    // runs from 70 to 130.
    const double left = anchor.x == 0 ? at.x : anchor.x == 0.5 ? at.x - size.width / 2 : at.x - size.width;
    const double y = anchor.y == 0 ? at.y : anchor.y == 0.5 ? at.y - size.height / 2 : at.y - size.height;
    return {{left, y}, {left + size.width, y}};
}

} // namespace

void drawPositionLine(Label& label, int x, int y, Director& director, Audio& audio, TileLink* link) {
    if (link) {
        addClickListener2(
            label,
            [&director, link, x, y] {
                director.popToRoot();
                link->jumpAndTouch(x, y);
            },
            audio);
    }
    // Without a parent there is nowhere to draw, but the tap set up above stays.
    if (!label.parent()) return;
    const auto [from, to] = underline(label);
    label.parent()->add<DrawNode>().line(from, to, 1, LINE_COLOR, LINE_OPACITY);
}

} // namespace vz
