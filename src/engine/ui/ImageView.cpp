/*
 * Keeps one drawing child, a sprite or a nine-slice, for the named picture, and stretches it to
 * the widget's size just before drawing.
 */
#include "engine/ui/ImageView.h"

namespace vz {

void ImageView::setPicture(const std::string& name, std::optional<NineSlice::Insets> insets) {
    // The name is kept even if the picture cannot be had, so Button::show() does not ask for it
    // again on each call.
    name_ = name;
    for (Node* child : {static_cast<Node*>(sprite_), static_cast<Node*>(slices_)}) {
        if (child) child->removeFromParent();
    }
    sprite_ = nullptr;
    slices_ = nullptr;
    const std::optional<Picture> picture = name.empty() ? std::nullopt : services_.picture(name);
    if (!picture) return;
    if (insets) {
        slices_ = &add<NineSlice>(picture, *insets);
    } else {
        sprite_ = &add<Sprite>(picture);
    }
    if (contentSize() == Size{}) setContentSize(picture->size);
    // Forgetting the fitted size makes the next visit fit the new child, even if the widget's size
    // is unchanged.
    fitted_ = {};
    // The new child has not yet received the widget's tint.
    setColor(color());
}

void ImageView::setColor(Color3 color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
    if (slices_) slices_->setColor(color);
}

void ImageView::visit(DrawList& list, const Affine& parentWorld, double parentOpacity) {
    fit();
    Node::visit(list, parentWorld, parentOpacity);
}

void ImageView::fit() {
    const Size size = contentSize();
    if (size == fitted_) return;
    fitted_ = size;
    if (slices_) slices_->setContentSize(size);
    if (sprite_) {
        const Size natural = sprite_->contentSize();
        // A 50 by 20 picture in a 100 by 30 widget is scaled by 2 and 1.5; a side of 0 keeps scale
        // 1 rather than dividing by zero.
        sprite_->setScale(natural.width > 0 ? size.width / natural.width : 1,
                          natural.height > 0 ? size.height / natural.height : 1);
    }
}

} // namespace vz
