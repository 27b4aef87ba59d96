/*
 * Shows a long run of rows with few cells. `reload` adds the row sizes up into starts and sizes
 * the content; `place`, run again at each scroll, finds the rows in view by binary search. Cells
 * pass between `shown_` and `spare_`, while the container owns them.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace vz {

void TableView::reload() {
    for (const Shown& shown : shown_) {
        shown.cell->setVisible(false);
        spare_.push_back(shown.cell);
    }
    shown_.clear();
    const std::size_t count = source_.rowCount();
    // Rows of 40, 60 and 50 give 0, 40, 100, 150; the extra last entry is where the last row ends.
    std::vector<double> starts(1, 0);
    starts.reserve(count + 1);
    for (std::size_t row = 0; row < count; ++row) starts.push_back(starts.back() + source_.rowSize(row));
    // No cell is placed while the container changes size, since the rows are measured against its top.
    starts_.clear();
    const Size view = contentSize();
    const double total = starts.back();
    setInnerSize(direction() == Direction::vertical ? Size{view.width, std::max(total, view.height)}
                                                    : Size{std::max(total, view.width), view.height});
    starts_ = std::move(starts);
    place();
}

Node* TableView::cellAt(std::size_t row) const {
    const auto found = std::ranges::find(shown_, row, &Shown::row);
    return found == shown_.end() ? nullptr : found->cell;
}

void TableView::place() {
    if (starts_.empty()) return;
    const Size view = contentSize();
    const Vec2 offset = contentOffset();
    const double zoom = this->zoom();
    // The stretch of content in view, measured from its start.
    double from = 0;
    double to = 0;
    if (direction() == Direction::vertical) {
        const double height = innerSize().height;
        // y grows upwards but rows count from the top: content 1000 high in a view of 200, at
        // offset -800 and zoom 1, shows 0 to 200.
        from = height - (view.height - offset.y) / zoom;
        to = height + offset.y / zoom;
    } else {
        from = -offset.x / zoom;
        to = (view.width - offset.x) / zoom;
    }
    // With starts 0, 40, 100, 150, a view from 40 to 100 takes row 1 alone, as rows that merely
    // touch an edge stay out. A pull past the start makes `from` negative, which gives row 0.
    const auto first = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::ranges::upper_bound(starts_, from) - starts_.begin() - 1));
    const auto end =
        std::min(starts_.size() - 1, static_cast<std::size_t>(std::ranges::lower_bound(starts_, to) - starts_.begin()));

    // Rows gone out of view give up their cells first, so that the loop below finds them spare.
    std::erase_if(shown_, [&](const Shown& shown) {
        if (shown.row >= first && shown.row < end) return false;
        shown.cell->setVisible(false);
        spare_.push_back(shown.cell);
        return true;
    });
    for (std::size_t row = first; row < end; ++row) {
        if (cellAt(row)) continue;
        Node* cell = nullptr;
        if (spare_.empty()) {
            cell = &container().addChild(source_.makeCell());
        } else {
            cell = spare_.back();
            spare_.pop_back();
        }
        cell->setVisible(true);
        shown_.push_back({row, cell});
        source_.fillCell(*cell, row);
        put(*cell, row);
    }
}

void TableView::put(Node& cell, std::size_t row) const {
    const Vec2 corner =
        direction() == Direction::vertical ? Vec2{0, innerSize().height - starts_[row + 1]} : Vec2{starts_[row], 0};
    // Moves the cell by what its box lacks to the corner, so its anchor does not matter.
    cell.setPosition(cell.position() + corner - cell.boundingBox().origin());
}

} // namespace vz
