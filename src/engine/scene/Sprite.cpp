/*
 * Draws one picture as a single quad, placing its trimmed pixels inside the untrimmed content size
 * and mirroring them when the node is flipped.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/QuadWriter.h"

namespace vz {

void Sprite::setPicture(const std::optional<Picture>& picture) {
    picture_ = picture;
    state_.texture = picture ? picture->texture : 0;
    setContentSize(picture ? picture->size : Size{});
}

void Sprite::draw(DrawList& list, const Affine& world, double opacity) {
    if (!picture_ || opacity <= 0) return;
    Rect pixels = picture_->pixels;
    // A mirrored sprite mirrors where its trimmed pixels stand, too.
    if (flippedX()) pixels.x = picture_->size.width - pixels.right();
    // In a picture 100 high, pixels from 10 to 40 move to 60 to 90.
    if (flippedY()) pixels.y = picture_->size.height - pixels.top();
    writeQuad(list, state_, world, pixels, *picture_, packPremultiplied(color(), opacity), flippedX(), flippedY());
}

} // namespace vz
