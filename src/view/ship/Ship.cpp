/*
 * Draws a ship and its wake from sprite sheets. The constructor builds the nodes and fixes the
 * wake's scale by kind. play() then gives the ship its picture and places the wake, and can be
 * called again for each new facing. The pictures, mirroring and wake placement all follow from the
 * direction number, through the tables below.
 */
#include "view/ship/Ship.h"

#include "engine/Engine.h"
#include "engine/render/SpriteFrameCache.h"
#include "view/effect/FrameEffect.h"

#include <fmt/format.h>

#include <array>

namespace vz {

namespace {

struct Look {
    const char* sheet;
    const char* frames;
    double wakeScale;
    std::array<Vec2, 8> wakeOffsets;
};

// Indexed by direction, like wakeOffsets, but shared by the three kinds.
constexpr std::array<double, 8> WAKE_ROTATION{155, 190, -115, -60, -26, 0, 65, 130};

constexpr Look MERCHANT{"ship/merchant.plist",
                        "ship/merchant/{}.png",
                        1.8,
                        {{{-42, -17}, {-36, 12}, {1, 36}, {47, 10}, {44, -20}, {39, -38}, {-2, -45}, {-36, -32}}}};
constexpr Look SCOUT{"ship/scout.plist",
                     "ship/scout/{}.png",
                     1.4,
                     {{{-35, -14}, {-36, 9}, {0, 24}, {36, 6}, {35, -17}, {29, -30}, {-2, -35}, {-28, -27}}}};
constexpr Look WAR{"ship/war.plist",
                   "ship/war/{}.png",
                   1.8,
                   {{{-37, -17}, {-33, 10}, {0, 34}, {43, 10}, {40, -20}, {33, -34}, {-2, -45}, {-32, -30}}}};

const Look& lookOf(Ship::Kind kind) {
    switch (kind) {
    case Ship::Kind::merchant: return MERCHANT;
    case Ship::Kind::scout: return SCOUT;
    case Ship::Kind::war: break;
    }
    return WAR;
}

} // namespace

// Type 20 is a merchant and 1 to 4 are scouts; every other number, 0 and negatives included, gives
// a war ship.
Ship::Kind Ship::kindOf(int marchType) {
    if (marchType == 20) return Kind::merchant;
    if (marchType >= 1 && marchType <= 4) return Kind::scout;
    return Kind::war;
}

// The westward ways borrow the eastward pictures, flipped: 3 (south-west) shows picture 1
// (south-east) mirrored.
Ship::Picture Ship::getDirectionId(int direction) {
    switch (direction) {
    case 3: return {1, true};
    case 4: return {0, true};
    case 5: return {7, true};
    default: return {direction, false};
    }
}

Ship::Ship(Engine& engine, Kind kind) : engine_(engine), kind_(kind) {
    static const FrameEffect splash{.key = "ship_splash",
                                    .sheet = "ship/shipwaters.plist",
                                    .frames = "1-{}.png",
                                    .first = 1,
                                    .count = 10,
                                    .delay = 0.1};
    wake_ = &add<Node>();
    wakePicture_ = &wake_->addChild(splash.make(engine));
    wakePicture_->setAnchor({0.5, 0.5});
    wake_->setScale(lookOf(kind).wakeScale);
    picture_ = &add<Sprite>();
}

void Ship::play(int direction) {
    const Look& look = lookOf(kind_);
    const auto [number, mirrored] = getDirectionId(direction);
    const std::string frame = fmt::format(fmt::runtime(look.frames), number);
    // The sheet is loaded the first time one of its frames is missing. The load's result is
    // dropped because the lookup is simply repeated below.
    if (!engine_.spriteFrames().frame(frame)) (void)engine_.spriteFrames().addSheet(look.sheet);
    picture_->setPicture(engine_.spriteFrames().frame(frame));
    picture_->setAnchor({0.5, 0.5});
    picture_->setFlipped(mirrored, false);
    // The mask keeps the index within the eight entries: 8 becomes 0 and -1 becomes 7.
    const auto index = static_cast<std::size_t>(direction & 7);
    wakePicture_->setRotation(WAKE_ROTATION[index]);
    wake_->setPosition(look.wakeOffsets[index]);
}

} // namespace vz
