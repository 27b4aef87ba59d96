#pragma once

#include "engine/ui/ScrollView.h"

#include <memory>
#include <vector>

namespace vz {

/// Gives a table view its rows. Only the rows in view have a cell, and cells are filled again for other rows as
/// they scroll, so a table of ten thousand rows makes no more cells than a screenful.
class TableSource {
public:
    virtual ~TableSource() = default;

    [[nodiscard]] virtual std::size_t rowCount() const = 0;
    /// The height of a row in a vertical table, its width in a horizontal one.
    [[nodiscard]] virtual double rowSize(std::size_t row) const = 0;
    [[nodiscard]] virtual std::unique_ptr<Node> makeCell() = 0;
    /// Shows the row in a cell that may have shown another before.
    virtual void fillCell(Node& cell, std::size_t row) = 0;
};

/// Rows from a source, the first at the top (or the left), in cells that are reused as they scroll.
class TableView : public ScrollView {
public:
    /// The source must outlive the table; it is usually the screen that holds it.
    explicit TableView(TableSource& source) : source_(source) {}

    /// Reads the rows again and fills every cell in view anew. The offset stays, within the new ends.
    void reload();

    /// The cell that shows the row, while it is in view.
    [[nodiscard]] Node* cellAt(std::size_t row) const;
    /// Every cell made so far, shown or spare.
    [[nodiscard]] std::size_t cellCount() const { return shown_.size() + spare_.size(); }
    /// Where the row begins, from the start of the content.
    [[nodiscard]] double rowStart(std::size_t row) const { return starts_.at(row); }

protected:
    void resized() override {
        if (!starts_.empty()) reload();
    }
    void scrolled() override { place(); }

private:
    struct Shown {
        std::size_t row;
        Node* cell;
    };

    /// Gives a cell to each row in view, taking them from rows gone out of view.
    void place();
    void put(Node& cell, std::size_t row) const;

    TableSource& source_;
    /// Where each row begins, and last the length of all.
    std::vector<double> starts_;
    std::vector<Shown> shown_;
    std::vector<Node*> spare_;
};

} // namespace vz
