#pragma once

#include <map>
#include <utility>

namespace vz {

/// Rows of a rules table by their key: an id, a level or a row number. A key from the server may find nothing.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::map<int, Row> rows) : rows_(std::move(rows)) {}

    [[nodiscard]] const Row* find(int key) const {
        const auto row = rows_.find(key);
        return row == rows_.end() ? nullptr : &row->second;
    }

    /// In ascending order of key.
    [[nodiscard]] const std::map<int, Row>& rows() const { return rows_; }
    [[nodiscard]] bool empty() const { return rows_.empty(); }

private:
    std::map<int, Row> rows_;
};

} // namespace vz
