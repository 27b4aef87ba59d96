#pragma once

#include "config/WorldUtil.h"
#include "engine/scene/Sprite.h"

namespace vz {

class FontLibrary;
class Label;
class TextureCache;

/// The arrow on the window's edge that points from the own castle towards the view while the castle is out of
/// sight, with the distance in km. It stands in the scene's coordinates; its pivot is the middle of its left end.
class Indicator : public Sprite {
public:
    Indicator(TextureCache& textures, FontLibrary& fonts, Size window, world::Tile home);

    /// Hides the arrow until the next `setTile`, and takes the castle's anchor afresh after a move.
    void updateCoordinate(world::Tile home);
    /// Shows, turns and places the arrow for the view centre, a fractional tile, or hides it when the castle is near.
    void setTile(double x, double y);

    [[nodiscard]] const Label& label() const { return label_; }

private:
    Size window_;
    Label& label_;
    Vec2 home_;
};

} // namespace vz
