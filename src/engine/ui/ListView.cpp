/*
 * Keeps an ordered list of handles to the container's children and lines them up along the scroll
 * direction. The container owns the items and may lose them by other means, so the methods that
 * use the list call `prune` first. Changes to the items or the gap end in `arrange`.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

namespace vz {

Node& ListView::insertNode(std::size_t index, std::unique_ptr<Node> item) {
    prune();
    Node& added = container().addChild(std::move(item));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), Handle<Node>(added));
    arrange();
    return added;
}

void ListView::remove(std::size_t index) {
    prune();
    if (index >= items_.size()) return;
    // The pointer is taken before the entry is erased, since the erased handle can no longer give
    // it.
    Node* item = items_[index].get();
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    arrange();
}

void ListView::removeAllItems() {
    prune();
    for (const Handle<Node>& item : std::exchange(items_, {})) item->removeFromParent();
    arrange();
}

std::size_t ListView::itemCount() {
    prune();
    return items_.size();
}

Node* ListView::item(std::size_t index) {
    prune();
    return index < items_.size() ? items_[index].get() : nullptr;
}

void ListView::setGap(double gap) {
    gap_ = gap;
    arrange();
}

void ListView::arrange() {
    prune();
    const bool vertical = direction() == Direction::vertical;
    // The check for an empty list keeps the unsigned `size() - 1` from wrapping around.
    double total = items_.empty() ? 0 : gap_ * static_cast<double>(items_.size() - 1);
    for (const Handle<Node>& item : items_) {
        const Rect box = item->boundingBox();
        total += vertical ? box.height : box.width;
    }
    const Size view = contentSize();
    // The inner area is never smaller than the view, so a short list still starts at the top.
    const Size inner =
        vertical ? Size{view.width, std::max(total, view.height)} : Size{std::max(total, view.width), view.height};
    double along = 0;
    for (const Handle<Node>& item : items_) {
        const Rect box = item->boundingBox();
        // Heights count upwards from the bottom. With items of 100 and 50, a gap of 10 and a view
        // of 300, the lower edges land at 200 and 300 - 110 - 50 = 140.
        const Vec2 corner = vertical ? Vec2{0, inner.height - along - box.height} : Vec2{along, 0};
        // Shifts the item by the distance between its box and the wanted corner, which works for
        // any anchor.
        item->setPosition(item->position() + corner - box.origin());
        along += (vertical ? box.height : box.width) + gap_;
    }
    setInnerSize(inner);
}

void ListView::prune() {
    // Drops items that no longer exist and those that now hang under another parent.
    std::erase_if(items_, [this](const Handle<Node>& item) { return !item || item->parent() != &container(); });
}

} // namespace vz
