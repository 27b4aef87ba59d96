#include "view/world/Indicator.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace vz {
namespace {

constexpr const char* FONT = "fonts/Lato-Bold.ttf";
constexpr double FONT_SIZE = 20;
/// The distance stands beyond the arrow's disc, clear of its picture.
constexpr double LABEL_GAP = 32;
/// The strip of each edge that the arrow keeps clear of, below for the footer and above for the header.
constexpr double BOTTOM = 250;
constexpr double TOP = 150;
/// Map pixels to the km that the label shows.
constexpr double KM_PER_PIXEL = 0.02;

} // namespace

Indicator::Indicator(TextureCache& textures, FontLibrary& fonts, Size window, world::Tile home)
    : Sprite(textures.picture("world/indicator.png")), window_(window), label_(add<Label>(fonts, FONT, FONT_SIZE)) {
    setAnchor({0, 0.5});
    label_.setAnchor({0.5, 0.5});
    label_.setPosition({contentSize().width + LABEL_GAP, contentSize().height / 2});
    label_.setOutline(BLACK, 2);
    updateCoordinate(home);
}

void Indicator::updateCoordinate(world::Tile home) {
    setVisible(false);
    // Half a tile along both axes from the anchor's centre, where the castle's picture stands.
    home_ = world::tile2pos(home.x + 0.5, home.y + 0.5);
}

void Indicator::setTile(double x, double y) {
    const Vec2 at = world::tile2pos(x, y);
    const double dx = at.x - home_.x;
    const double dy = at.y - home_.y;
    const double w = window_.width;
    const double h = window_.height;
    if (std::abs(dx) <= w / 2 && std::abs(dy) <= h / 2) {
        setVisible(false);
        return;
    }
    setVisible(true);
    label_.setText(fmt::format("{} km", static_cast<long long>(std::hypot(dx, dy) * KM_PER_PIXEL)));

    const double r = -std::atan2(dy, dx) * 180 / std::numbers::pi;
    setRotation(r);
    if (r >= -135 && r < -45) {
        setPosition({(-r - 45) * w / 90, BOTTOM});
    } else if (r >= -45 && r < 45) {
        setPosition({0, BOTTOM + (r + 45) * (h - BOTTOM - TOP) / 90});
    } else if (r >= 45 && r < 135) {
        setPosition({(r - 45) * w / 90, h - TOP});
    } else {
        const double m = std::fmod(r + 360, 360);
        setPosition({w, BOTTOM + (h - BOTTOM - TOP) * (225 - m) / 90});
    }
    // Upright while the arrow points to the left.
    label_.setScale(r > -90 && r < 90 ? 1 : -1);
}

} // namespace vz
